/*
 * Checks which add-on registrations the add-on manager accepts. The AddOnSandbox fixture installs
 * test libraries, writes the add-on settings and records what each library reports as load and
 * close events. Each test configures registrations, calls GetInstance so the manager loads them,
 * then calls ResetInstance to drop it, which closes the libraries it kept. Comparing the event log
 * with the accepted list tells a refusal before a library is opened from one after it.
 */
#include <QFile>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AddOnSandbox.h"

namespace {

using AddOnLoading = AddOnSandbox;

// Lists the Name of each add-on the manager kept, in its order, so one comparison checks both
// which add-ons were accepted and how many; empty when none were.
QStringList Accepted(const TAdditionalDataManager& manager)
{
    QStringList names;
    for (const auto& info : manager.AddOnInfos)
        names.append(info->Name);
    return names;
}

} // namespace

TEST_F(AddOnLoading, NothingConfiguredLoadsNothing)
{
    // No settings file at all, then a folder but no "AddOns" key.
    EXPECT_TRUE(TAdditionalDataManager::GetInstance()->AddOnInfos.empty());
    // Drops the manager built without settings, so the next GetInstance reads the folder written
    // by Configure instead of reusing the empty result.
    TAdditionalDataManager::ResetInstance();
    Install("addon_good");
    Configure({});
    EXPECT_TRUE(TAdditionalDataManager::GetInstance()->AddOnInfos.empty());
    // No load event either: the installed library is not opened when no registration names it.
    EXPECT_TRUE(Events().isEmpty());
}

// One registration each: whether it is accepted and what its library saw.
TEST_F(AddOnLoading, AcceptsOnlyAddOnsThatPassEveryCheck)
{
    // Each case installs one library variant and registers it under one name; events is the log
    // expected before the manager is reset.
    struct Case {
        const char* what;
        QString variant;
        QString name;
        bool accepted;
        QStringList events;
    };
    // Every refused case still logs a load, so these checks run on the opened library; only the
    // missing destroy_data case also closes it before the reset.
    const std::vector<Case> cases = {
        {"good", "addon_good", "TestAddOn", true, {"addon_good load"}},
        {"name differs in case", "addon_good", "testaddon", false, {"addon_good load"}},
        {"no Name value", "addon_good", QString(), false, {"addon_good load"}},
        {"wrong handshake", "addon_bad_handshake", "TestAddOn", false,
         {"addon_bad_handshake load"}},
        {"no init", "addon_no_init", "TestAddOn", false, {"addon_no_init load"}},
        {"name reported false", "addon_name_fails", "TestAddOn", false,
         {"addon_name_fails load"}},
        // Accepted by the loading but refused by the binding: closed when dropped.
        {"missing destroy_data", "addon_no_destroy", "TestAddOn", false,
         {"addon_no_destroy load", "addon_no_destroy close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case's log from empty, so closes from the previous reset are not counted.
        ClearEvents();
        Configure({{"one", c.name, Install(c.variant)}});
        const QStringList accepted = Accepted(*TAdditionalDataManager::GetInstance());
        EXPECT_EQ(accepted.size(), c.accepted ? 1 : 0);
        EXPECT_EQ(Events(), c.events);
        // Resetting closes an accepted library, so its last event becomes "<variant> close", as
        // "addon_good close" for the first case; a refused one logs nothing more, so the last
        // event stays the last expected one.
        TAdditionalDataManager::ResetInstance();
        EXPECT_EQ(Events().last(), c.accepted ? c.variant + " close" : c.events.last());
    }
}

TEST_F(AddOnLoading, NeverLoadsLibrariesFromOutsideTheFolderOrWritableByOthers)
{
    // None of these may even be opened: the empty log at the end shows each path is refused before
    // its library is loaded.
    const QString good = Install("addon_good");
    const QString outside = Install("addon_second", Path("elsewhere"));
    const QString groupWritable = Install("addon_bad_handshake");
    const QString otherWritable = Install("addon_no_init");
    // Mode 0775 adds write for the group and 0757 write for others; these libraries would
    // otherwise be loaded and logged, so the empty log shows the mode alone refuses them.
    ASSERT_EQ(::chmod(QFile::encodeName(groupWritable).constData(), 0775), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(otherWritable).constData(), 0757), 0);
    // A link inside the folder to a library outside it, and a link outside to one inside.
    ASSERT_TRUE(QFile::link(outside, AddOnFolder() + "/link_out.so"));
    ASSERT_TRUE(QFile::link(good, Path("elsewhere/link_in.so")));

    // Registration 5 reaches the outside library through ".." from the add-on folder, and 7 gives
    // a relative path; every path here is refused whatever its name.
    Configure({{"1", "第二", outside},
               {"2", "TestAddOn", groupWritable},
               {"3", "TestAddOn", otherWritable},
               {"4", "第二", AddOnFolder() + "/link_out.so"},
               {"5", "第二", AddOnFolder() + "/../elsewhere/addon_second.so"},
               {"6", "TestAddOn", Path("elsewhere/link_in.so")},
               {"7", "TestAddOn", "addons/addon_good.so"}});
    EXPECT_TRUE(TAdditionalDataManager::GetInstance()->AddOnInfos.empty());
    EXPECT_TRUE(Events().isEmpty()) << Events().join('|').toStdString();
}

// Whoever may write a folder on the way could swap the library between the check and the
// load. Each folder is made writable for others in turn, then trusted again.
TEST_F(AddOnLoading, NeverLoadsThroughFoldersOthersMayWrite)
{
    const QString nested = AddOnFolder() + "/group";
    // Registered once for the whole loop; each case changes only folder modes on disk, and
    // ResetInstance makes the next GetInstance check them again.
    Configure({{"one", "TestAddOn", Install("addon_good", nested)}});
    struct Case {
        const char* what;
        QString folder;
        mode_t mode;
    };
    // 01777 also sets the sticky bit, which does not make a folder that others may write
    // acceptable.
    const std::vector<Case> cases = {
        {"group may write the folder inside", nested, 0775},
        {"others may write the folder inside", nested, 01777},
        {"group may write the add-on folder", AddOnFolder(), 0775},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray folder = QFile::encodeName(c.folder);
        ASSERT_EQ(::chmod(folder.constData(), c.mode), 0);
        ClearEvents();
        EXPECT_TRUE(TAdditionalDataManager::GetInstance()->AddOnInfos.empty());
        EXPECT_TRUE(Events().isEmpty());
        TAdditionalDataManager::ResetInstance();

        // Back to 0755 before the next case, which shows the same registration is then accepted
        // and leaves the next case only its own change.
        ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
        EXPECT_EQ(Accepted(*TAdditionalDataManager::GetInstance()), QStringList{"TestAddOn"});
        TAdditionalDataManager::ResetInstance();
    }
}

// A library, a folder inside the add-on folder and the add-on folder itself, each handed to
// another user in turn: refused, though its mode is fine; accepted again once it is back.
TEST_F(AddOnLoading, NeverLoadsWhatAnotherUserOwns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a file to another user";
    // getpwnam gives null when there is no such user; a uid of 0 would hand the files to root,
    // which is not another user for a root process.
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        GTEST_SKIP() << "no unprivileged user \"nobody\" to hand files to";
    const uid_t otherUser = nobody->pw_uid;

    const QString nested = AddOnFolder() + "/vendor";
    const QString library = Install("addon_good", nested);
    Configure({{"one", "TestAddOn", library}});
    // Library first, then its folder, then the add-on folder; each is given back before the next
    // is handed over, so only one owner differs at a time.
    for (const QString& path : {library, nested, AddOnFolder()}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), otherUser, static_cast<gid_t>(-1)), 0);
        ClearEvents();
        EXPECT_TRUE(TAdditionalDataManager::GetInstance()->AddOnInfos.empty());
        EXPECT_TRUE(Events().isEmpty());
        TAdditionalDataManager::ResetInstance();

        ASSERT_EQ(::chown(name.constData(), ::geteuid(), static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(Accepted(*TAdditionalDataManager::GetInstance()), QStringList{"TestAddOn"});
        TAdditionalDataManager::ResetInstance();
    }
}

// Unlike link_out.so in the earlier test, this link points at a library inside the folder, so the
// registration is accepted.
TEST_F(AddOnLoading, ALinkThatStaysInsideTheFolderIsFollowed)
{
    const QString good = Install("addon_good");
    ASSERT_TRUE(QFile::link(good, AddOnFolder() + "/current.so"));
    Configure({{"one", "TestAddOn", AddOnFolder() + "/current.so"}});
    EXPECT_EQ(Accepted(*TAdditionalDataManager::GetInstance()), QStringList{"TestAddOn"});
}

TEST_F(AddOnLoading, SettingsCanSwitchAddOnsOffOrChangeTheHandshake)
{
    const QString good = Install("addon_good");
    // Settings text is one "Key=value" per line; the folder line is added to every case except the
    // two that test the folder itself.
    const QByteArray folder = "AddOnFolder=" + AddOnFolder().toUtf8() + "\n";
    // A well-formed table other than the built-in one: per its case the library is loaded but not
    // accepted.
    const QByteArray otherTable = "AddOnHandshakeTable=" + QByteArray(128, '7') + "\n";
    // The built-in table as hex text of ADDON_HANDSHAKE_TABLE_SIZE bytes, which is accepted.
    const QByteArray builtInTable =
        "AddOnHandshakeTable=" +
        QByteArray(reinterpret_cast<const char*>(AddOnBuiltInHandshakeTable),
                   ADDON_HANDSHAKE_TABLE_SIZE)
            .toHex() +
        "\n";
    struct Case {
        const char* what;
        QByteArray values;
        bool accepted;
        bool loaded;
    };
    // A switch that is not a dword counts as off, and a malformed table stops the loading before
    // the library is opened, unlike a well-formed other table.
    const std::vector<Case> cases = {
        {"switched off", folder + "AddOnsEnabled=dword:00000000\n", false, false},
        {"switched on", folder + "AddOnsEnabled=dword:00000001\n", true, true},
        {"switch of the wrong type", folder + "AddOnsEnabled=on\n", false, false},
        {"no folder", "", false, false},
        {"relative folder", "AddOnFolder=addons\n", false, false},
        {"the built-in table spelt out", folder + builtInTable, true, true},
        {"another table", folder + otherTable, false, true},
        {"a malformed table", folder + "AddOnHandshakeTable=12\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEvents();
        Configure({{"one", "TestAddOn", good}}, c.values);
        EXPECT_EQ(TAdditionalDataManager::GetInstance()->AddOnInfos.size(), c.accepted ? 1u : 0u);
        // loaded tells a refusal before opening the library from one after it.
        EXPECT_EQ(Events().contains("addon_good load"), c.loaded);
        TAdditionalDataManager::ResetInstance();
    }
}

TEST_F(AddOnLoading, AValueOfTheWrongTypeSkipsOnlyThatAddOn)
{
    const QString good = Install("addon_good");
    const QString second = Install("addon_second");
    // Registrations 1 and 2 carry values of the wrong type in their extra text and 4 names a
    // library that does not exist; only registration 3 is accepted, so each bad one is skipped
    // alone and loading goes on.
    Configure({{"1", QString(), good, "Name=TestAddOn, other\n"},
               {"2", "TestAddOn", QString(), "DllName=dword:00000001\n"},
               {"3", "第二", second},
               {"4", "TestAddOn", AddOnFolder() + "/missing.so"}});
    EXPECT_EQ(Accepted(*TAdditionalDataManager::GetInstance()), QStringList{"第二"});
}

TEST_F(AddOnLoading, TwoRegistrationsOfOneLibraryAreTwoAddOns)
{
    const QString good = Install("addon_good");
    Configure({{"a", "TestAddOn", good}, {"b", "TestAddOn", good}});
    const auto& infos = TAdditionalDataManager::GetInstance()->AddOnInfos;
    ASSERT_EQ(infos.size(), 2u);
    // One library opened twice gives one module handle, yet each registration counts as its own
    // add-on and closes it on reset, hence two closes.
    EXPECT_EQ(infos[0]->Module, infos[1]->Module);
    EXPECT_EQ(infos[0]->DataIdBase, 100);
    TAdditionalDataManager::ResetInstance();
    EXPECT_EQ(Events().count("addon_good close"), 2);
}

TEST_F(AddOnLoading, LoadingAgainUnloadsWithoutClosing)
{
    const QString good = Install("addon_good");
    Configure({});
    {
        TAdditionalDataInfo info;
        info.Name = "TestAddOn";
        info.DllName = good;
        info.Rules = ReadAddOnLoadRules(TAdditionalDataManager::BasePath);
        ASSERT_TRUE(info.Load());
        // The second Load opens the library again and logs a second load, yet no close is logged
        // until info is destroyed at the end of the block, which logs one.
        ASSERT_TRUE(info.Load());
        EXPECT_NE(info.Module, nullptr);
        EXPECT_EQ(Events(), QStringList({"addon_good load", "addon_good load"}));
    }
    EXPECT_EQ(Events().count("addon_good close"), 1);
}
