#pragma once

#include "base/QdXmlNode.h"
#include "import/AddOnInterface.h"

// The functions through which an add-on reads the elements handed to its "get".
const AddOnXmlAccess* GetAddOnXmlAccess();

// The handle of an element as the add-on sees it; valid while the element lives.
const AddOnXmlNode* ToAddOnXmlNode(const TQdXmlNode* node);
