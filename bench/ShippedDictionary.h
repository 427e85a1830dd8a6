#pragma once

#include <QFile>
#include <QString>

#include "rockname/Rockformdata.h"

// The shipped dictionary, from its reviewed source, installed as the dictionary of the run while
// the benchmark runs.
class ShippedDictionary {
public:
    ShippedDictionary()
    {
        QFile source(QString::fromUtf8(ROCKFORM_SOURCE));
        if (!source.open(QIODevice::ReadOnly) || !dictionary.LoadFromText(source.readAll()))
            qFatal("the dictionary source cannot be read");
    }

    TRockFormDatas dictionary;
    RockFormDictionaryOverride installed{dictionary};
};
