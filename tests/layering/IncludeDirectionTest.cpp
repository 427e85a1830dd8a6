// Keeps the layers pointing one way. Every library exports the source root, so an include of a
// layer the folder does not depend on, or of a layer above it, would build; this test is what
// refuses it.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "TestSupport.h"

namespace {

// Bottom first: a folder may depend only on folders listed before it.
const QStringList LayersBottomUp = {"base", "boring", "rockname", "label", "import", "draw", "ui", "app"};

QString SourceRoot() { return QDir::cleanPath(TestDataPath(QStringLiteral(".."))); }

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The layers a folder's CMakeLists.txt names (in DEPS or target_link_libraries), comments
// left out.
QSet<QString> DeclaredDependencies(const QString& layer) {
    QString text = ReadText(SourceRoot() + "/" + layer + "/CMakeLists.txt");
    text.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
    QSet<QString> found;
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[\\s()]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word != layer && LayersBottomUp.contains(word)) {
            found.insert(word);
        }
    }
    return found;
}

QMap<QString, QSet<QString>> ReachableLayers() {
    QMap<QString, QSet<QString>> direct;
    for (const QString& layer : LayersBottomUp) {
        direct[layer] = DeclaredDependencies(layer);
    }
    QMap<QString, QSet<QString>> reachable;
    for (const QString& layer : LayersBottomUp) {
        QSet<QString> seen;
        QStringList pending(direct[layer].begin(), direct[layer].end());
        while (!pending.isEmpty()) {
            const QString next = pending.takeLast();
            if (!seen.contains(next)) {
                seen.insert(next);
                pending += QStringList(direct[next].begin(), direct[next].end());
            }
        }
        reachable[layer] = seen;
    }
    return reachable;
}

struct ProjectInclude {
    QString file;
    int line;
    QString target;  // the folder of the included header
    QString text;
};

std::vector<ProjectInclude> ProjectIncludesOf(const QString& layer) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z_]+)/[^\"]+\""));
    std::vector<ProjectInclude> result;
    QDirIterator files(SourceRoot() + "/" + layer, {"*.h", "*.cpp"}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        const QStringList lines = ReadText(path).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = include.match(lines[i]);
            if (match.hasMatch() && LayersBottomUp.contains(match.captured(1))) {
                result.push_back({layer + "/" + QFileInfo(path).fileName(), i + 1, match.captured(1),
                                  lines[i].trimmed()});
            }
        }
    }
    return result;
}

TEST(IncludeDirection, EveryLayerDependsOnlyOnLayersBelowIt) {
    const QMap<QString, QSet<QString>> reachable = ReachableLayers();
    for (const QString& layer : LayersBottomUp) {
        for (const QString& dependency : reachable[layer]) {
            EXPECT_LT(LayersBottomUp.indexOf(dependency), LayersBottomUp.indexOf(layer))
                << layer.toStdString() << "/CMakeLists.txt depends on " << dependency.toStdString()
                << ", which is not below it";
        }
    }
}

TEST(IncludeDirection, EveryIncludeNamesTheOwnLayerOrADependency) {
    const QMap<QString, QSet<QString>> reachable = ReachableLayers();
    for (const QString& layer : LayersBottomUp) {
        for (const ProjectInclude& include : ProjectIncludesOf(layer)) {
            EXPECT_TRUE(include.target == layer || reachable[layer].contains(include.target))
                << include.file.toStdString() << ":" << include.line << ": " << include.text.toStdString()
                << " reaches " << include.target.toStdString() << ", which " << layer.toStdString()
                << "/CMakeLists.txt does not depend on";
        }
    }
}

// Guards the test itself: a tree it cannot read would pass every check above.
TEST(IncludeDirection, SeesTheSourceTree) {
    EXPECT_FALSE(ProjectIncludesOf(QStringLiteral("ui")).empty());
    EXPECT_TRUE(ReachableLayers()[QStringLiteral("ui")].contains(QStringLiteral("base")));
}

}  // namespace
