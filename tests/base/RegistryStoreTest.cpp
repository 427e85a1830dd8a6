/*
 * Tests TRegistryStore inside a settings sandbox. Keys are opened by absolute or relative path,
 * and values keep their integer or string type from one store object to the next. The system scope
 * only reads hand-written settings files. Every read, write and listing needs an open key.
 */
#include <gtest/gtest.h>

#include "SettingsSandbox.h"
#include "base/RegistryStore.h"

namespace {

// The leading backslash makes the path absolute from the scope's root.
const QString ProgramKey = QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop");

} // namespace

TEST(RegistryStore, ValuesKeepTheirTypeAcrossStores)
{
    SettingsSandbox sandbox;
    {
        TRegistryStore store(TRegistryScope::User);
        // Opening without create fails for a key that does not exist yet; passing true creates it.
        EXPECT_FALSE(store.OpenKey(ProgramKey, false));
        ASSERT_TRUE(store.OpenKey(ProgramKey, true));
        EXPECT_TRUE(store.WriteString(QStringLiteral("SettingDataFolder"), QStringLiteral("/home/u/データ, 1")));
        EXPECT_TRUE(store.WriteInteger(QStringLiteral("wp_show_cmd"), -3));
        // Texts that look like the stored forms of other types come back unchanged.
        EXPECT_TRUE(store.WriteString(QStringLiteral("a"), QStringLiteral("dword:00000001")));
        EXPECT_TRUE(store.WriteString(QStringLiteral("b"), QStringLiteral("sz:x")));
        EXPECT_TRUE(store.WriteString(QStringLiteral("c"), QStringLiteral("@x")));
    }
    TRegistryStore store(TRegistryScope::User);
    // A new store sees what the closed one wrote. Forward slashes are accepted, and CurrentPath
    // gives the key with backslashes and no leading separator.
    ASSERT_TRUE(store.OpenKeyReadOnly(QStringLiteral("/Software/ZelvoSoftware/Veltrop")));
    EXPECT_EQ(store.CurrentPath(), QStringLiteral("Software\\ZelvoSoftware\\Veltrop"));
    EXPECT_EQ(store.ReadString(QStringLiteral("SettingDataFolder")), QStringLiteral("/home/u/データ, 1"));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("wp_show_cmd")), -3);
    EXPECT_EQ(store.ReadString(QStringLiteral("a")), QStringLiteral("dword:00000001"));
    EXPECT_EQ(store.ReadString(QStringLiteral("b")), QStringLiteral("sz:x"));
    EXPECT_EQ(store.ReadString(QStringLiteral("c")), QStringLiteral("@x"));

    // Reads check the stored type: an integer value does not read as a string, a string does not
    // read as an integer, and a missing value gives nullopt either way.
    EXPECT_EQ(store.ReadString(QStringLiteral("wp_show_cmd")), std::nullopt);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("SettingDataFolder")), std::nullopt);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("missing")), std::nullopt);
    EXPECT_TRUE(store.ValueExists(QStringLiteral("a")));
    EXPECT_FALSE(store.ValueExists(QStringLiteral("missing")));

    ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software"), false));
    EXPECT_EQ(store.GetKeyNames(), QStringList{QStringLiteral("ZelvoSoftware")});
    // Without a leading backslash the path is resolved under the open key.
    ASSERT_TRUE(store.OpenKey(QStringLiteral("ZelvoSoftware\\Veltrop"), false)); // relative to the open key
    // Five values: the five written above.
    EXPECT_EQ(store.GetValueNames().size(), 5);
}

TEST(RegistryStore, SystemScopeIsReadOnlyAndReadsHandWrittenFiles)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.WriteSystemSettings("[Software\\ZelvoSoftware\\Veltrop\\AddOns\\One]\n"
                                            "Name=\xE6\x8B\xA1\xE5\xBC\xB5\n"
                                            "1989 01 08=x\n"
                                            "List=a, b\n"
                                            "Count=dword:0000000A\n"));
    TRegistryStore store(TRegistryScope::System);
    // The system scope refuses to create keys.
    EXPECT_FALSE(store.OpenKey(QStringLiteral("\\Software\\Other"), true));
    ASSERT_TRUE(store.OpenKeyReadOnly(QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop\\AddOns")));
    EXPECT_EQ(store.GetKeyNames(), QStringList{QStringLiteral("One")});
    ASSERT_TRUE(store.OpenKeyReadOnly(QStringLiteral("One")));
    EXPECT_EQ(store.ReadString(QStringLiteral("Name")), QStringLiteral("拡張"));
    EXPECT_EQ(store.ReadString(QStringLiteral("1989 01 08")), QStringLiteral("x"));
    // An unquoted value that holds a comma and a space does not come back as a string.
    EXPECT_EQ(store.ReadString(QStringLiteral("List")), std::nullopt);
    // dword: values are read as hexadecimal, so 0000000A gives 10.
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Count")), 10);
    // Writes in the system scope fail and leave the stored value as it was.
    EXPECT_FALSE(store.WriteString(QStringLiteral("Name"), QStringLiteral("y")));
    EXPECT_EQ(store.ReadString(QStringLiteral("Name")), QStringLiteral("拡張"));

    // The user's hive does not show the system's values.
    TRegistryStore user(TRegistryScope::User);
    EXPECT_FALSE(user.OpenKeyReadOnly(QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop\\AddOns")));
}

TEST(RegistryStore, NothingIsReadOrWrittenWithoutAnOpenKey)
{
    SettingsSandbox sandbox;
    TRegistryStore store(TRegistryScope::User);
    // With no open key, writes fail, key lists are empty and reads give nullopt.
    EXPECT_FALSE(store.WriteString(QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_TRUE(store.GetKeyNames().isEmpty());
    EXPECT_EQ(store.ReadString(QStringLiteral("a")), std::nullopt);
    ASSERT_TRUE(store.OpenKey(QStringLiteral("\\K"), true));
    // A value name that contains a slash is refused even when a key is open.
    EXPECT_FALSE(store.WriteString(QStringLiteral("a/b"), QStringLiteral("c")));
    store.CloseKey();
    // CloseKey leaves no current path.
    EXPECT_EQ(store.CurrentPath(), QString());
}
