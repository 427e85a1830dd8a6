/*
 * Finds the nearest grid by walking up the Qt parent chain from the control.
 */
#include "ui/Zelvoadvstringgridhelper.h"

#include "ui/StringGrid.h"

StringGrid* FindAdvStringGrid(QObject* control)
{
    // The control itself is tested first, so a grid comes back as is; null gives null.
    for (QObject* at = control; at; at = at->parent()) {
        if (auto* grid = qobject_cast<StringGrid*>(at))
            return grid;
    }
    return nullptr;
}
