#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <unordered_map>

// One QString per distinct text, shared by everyone who asks for that text: the
// element names of an XML file and the member names of a JSON file repeat
// thousands of times but are few. The views given must stay valid while this
// object lives (they point into the text being read).
class SharedTexts {
public:
    const QString& Get(QStringView text)
    {
        auto found = texts.find(text);
        if (found == texts.end())
            found = texts.emplace(text, text.toString()).first;
        return found->second;
    }

private:
    struct ViewHash {
        std::size_t operator()(QStringView view) const noexcept { return qHash(view); }
    };
    std::unordered_map<QStringView, QString, ViewHash> texts;
};
