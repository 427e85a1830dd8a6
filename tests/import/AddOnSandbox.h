#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "boring/TAdditionalDataStore.h"
#include "import/TAdditionalDataManager.h"

// One registration under the "AddOns" key. A null Name or DllName leaves the value out;
// RawLines are written into the sub-key as they stand.
struct TestRegistration {
    QString Key;
    QString Name;
    QString DllName;
    QByteArray RawLines = {};
};

// Gives a test its own system-scope settings, add-on folder and event log of the test
// add-ons, and a fresh add-on manager; everything is undone when it ends.
class AddOnSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeFolder(AddOnFolder()));
        qputenv("ADDON_TEST_LOG", QFile::encodeName(settings.Path("events.log")));
    }

    void TearDown() override
    {
        TAdditionalDataManager::ResetInstance();
        TAdditionalDataStore::SetFiller(nullptr);
        qunsetenv("ADDON_TEST_LOG");
    }

    // rwxr-xr-x
    static constexpr QFileDevice::Permissions OwnerWritable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
        QFileDevice::ExeOther;

    QString AddOnFolder() const { return settings.Path("addons"); }
    QString Path(const QString& relativePath) const { return settings.Path(relativePath); }

    // Only the owner may write an add-on folder, whatever the umask.
    static bool MakeFolder(const QString& folder)
    {
        return QDir().mkpath(folder) && QFile::setPermissions(folder, OwnerWritable);
    }

    // Copies a built variant of the test add-on into a folder (the add-on folder by default)
    // and returns its path.
    QString Install(const QString& variant, const QString& folder = {}) const
    {
        const QString target = QDir(folder.isEmpty() ? AddOnFolder() : folder)
                                   .filePath(variant + QStringLiteral(".so"));
        EXPECT_TRUE(MakeFolder(QFileInfo(target).path()));
        QFile::remove(target);
        const QString source = QStringLiteral(TEST_ADDON_DIR "/") + variant + QStringLiteral(".so");
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        QFile::setPermissions(target, OwnerWritable);
        return target;
    }

    // Writes the system-scope settings: the values of the family's key (the add-on folder
    // unless given otherwise) and the registrations.
    void Configure(const std::vector<TestRegistration>& registrations,
                   const QByteArray& baseValues = {})
    {
        const QByteArray base = "Software\\ZelvoSoftware\\Fennimax\\Common\\data";
        QByteArray ini = "[" + base + "]\n";
        ini += baseValues.isNull() ? "AddOnFolder=" + AddOnFolder().toUtf8() + "\n" : baseValues;
        for (const TestRegistration& registration : registrations) {
            ini += "[" + base + "\\AddOns\\" + registration.Key.toUtf8() + "]\n";
            if (!registration.Name.isNull())
                ini += "Name=" + registration.Name.toUtf8() + "\n";
            if (!registration.DllName.isNull())
                ini += "DllName=" + registration.DllName.toUtf8() + "\n";
            ini += registration.RawLines;
            // A key with no value at all would not exist.
            ini += "Marker=1\n";
        }
        ASSERT_TRUE(settings.WriteSystemSettings(ini));
        // The settings store reads a file again only when its size or time changed; two
        // writes of one size within one tick of the clock would look alike.
        QFile file(TRegistryStore::FilePath(TRegistryScope::System));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(++generation),
                                     QFileDevice::FileModificationTime));
    }

    // The lines the test add-ons have logged so far.
    QStringList Events() const
    {
        return QString::fromUtf8(ReadFileBytes(settings.Path("events.log")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void ClearEvents() const { QFile::remove(settings.Path("events.log")); }

    SettingsSandbox settings;
    int generation = 0;
};
