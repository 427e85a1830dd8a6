/*
 * Exercises the program's setting store reached through GetVeltropSettingIO. Window placement is
 * kept in the per-user registry under the program key, and the last bottle and box layouts are
 * kept as files in the setting folder. A fake window stands in for a real one: it reports or
 * receives a placement and counts how often one is applied. Each save puts the previous file aside
 * as a .bak copy, and the files hold no label rows. Loads refuse damaged or wrong-kind files
 * without changing the target. A paper setup that does not fit is replaced by the last fitting one
 * or by the kind's defaults, while the rest of the setup is kept.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/RegistryStore.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"
#include "label/TVeltropSetting.h"

namespace {

// The per-user registry key the setting reports; the tests read and edit values under it directly.
const QString ProgramKey = QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop");

class TestWindow : public TPlacedWindow {
public:
    // An empty current stands for a window that cannot report its placement.
    std::optional<TWindowPlacement> GetPlacement() const override { return current; }
    void SetPlacement(const TWindowPlacement& placement) override
    {
        current = placement;
        // applied counts SetPlacement calls, so a test can tell a refused restore from an applied
        // one.
        ++applied;
    }

    std::optional<TWindowPlacement> current;
    int applied = 0;
};

TWindowPlacement Maximised()
{
    // A full placement including negative coordinates, so the round trip must keep signed values
    // for the whole struct to compare equal.
    TWindowPlacement placement;
    placement.flags = 2;
    placement.showCmd = 3;
    placement.minPositionX = placement.minPositionY = -1;
    placement.maxPositionX = -1920;
    placement.maxPositionY = 0;
    placement.normalLeft = -1800;
    placement.normalTop = 120;
    placement.normalRight = -600;
    placement.normalBottom = 900;
    return placement;
}

class ProgramSettings : public ::testing::Test {
protected:
    // The folder the setting reports for an empty argument; the layout files and their backups are
    // written there.
    QString SettingFolder() const { return setting.GetSettingDataFolder(QString()); }

    // Members are built in declaration order, so the sandbox exists before setting and io and is
    // destroyed after them.
    SettingsSandbox sandbox;
    TVeltropSetting setting;
    // io is the shared object from GetVeltropSettingIO, held by reference rather than owned.
    TVeltropSettingIO& io = *GetVeltropSettingIO();
};

} // namespace

TEST_F(ProgramSettings, TheProgramKey)
{
    // The fixture's setting is the one returned as the log setting instance, and
    // GetVeltropSettingIO returns the same object on each call.
    EXPECT_EQ(TZelvoBasicLogSetting::GetInstance(), &setting);
    EXPECT_EQ(setting.GetRegistryKey(), ProgramKey);
    EXPECT_EQ(GetVeltropSettingIO(), &io);
}

TEST_F(ProgramSettings, WindowPlacementIsKeptBetweenRuns)
{
    TestWindow firstRun;
    // Before anything is saved, restoring returns false and the window is not touched.
    EXPECT_FALSE(io.RestoreWindowPlacement(firstRun));
    EXPECT_EQ(firstRun.applied, 0);

    TestWindow closing;
    closing.current = Maximised();
    ASSERT_TRUE(io.SaveWindowPlacement(closing));

    // The save wrote under the user scope; read-only access is enough to check single values and
    // the stored setting folder.
    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKeyReadOnly(ProgramKey));
    EXPECT_EQ(store.ReadInteger(QStringLiteral("wp_show_cmd")), 3);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("wp_norm_pos_left")), -1800);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("wp_norm_pos_bottom")), 900);
    EXPECT_EQ(store.ReadString(QStringLiteral("SettingDataFolder")), SettingFolder());

    TestWindow nextRun;
    // Restore applies the stored placement once, and it compares equal to the saved one.
    EXPECT_TRUE(io.RestoreWindowPlacement(nextRun));
    EXPECT_EQ(nextRun.applied, 1);
    EXPECT_EQ(nextRun.current, Maximised());
}

TEST_F(ProgramSettings, AnIncompletePlacementIsNotApplied)
{
    TestWindow closing;
    closing.current = Maximised();
    ASSERT_TRUE(io.SaveWindowPlacement(closing));
    {
        // "wp_show_cmd" stored as a text, as a hand edit might leave it.
        TRegistryStore store(TRegistryScope::User);
        ASSERT_TRUE(store.OpenKey(ProgramKey, false));
        ASSERT_TRUE(store.WriteString(QStringLiteral("wp_show_cmd"), QStringLiteral("3")));
    }
    TestWindow window;
    // One value of the wrong type makes the whole placement unusable: restore returns false and
    // applies nothing.
    EXPECT_FALSE(io.RestoreWindowPlacement(window));
    EXPECT_EQ(window.applied, 0);
}

TEST_F(ProgramSettings, ClosingRecreatesTheSettingFolder)
{
    ASSERT_TRUE(QDir(SettingFolder()).removeRecursively());
    // A window that cannot report its placement writes nothing.
    TestWindow window;
    // The save still reports success and recreates the removed folder, and a later restore finds
    // no placement.
    EXPECT_TRUE(io.SaveWindowPlacement(window));
    EXPECT_TRUE(QFileInfo(SettingFolder()).isDir());
    EXPECT_FALSE(io.RestoreWindowPlacement(window));

    ASSERT_TRUE(QDir(SettingFolder()).removeRecursively());
    TVeltropData document;
    // SaveSampleSetting also recreates the folder before writing setting.slm.
    EXPECT_TRUE(io.SaveSampleSetting(document));
    EXPECT_TRUE(QFileInfo(QDir(SettingFolder()).filePath(QStringLiteral("setting.slm"))).isFile());
}

TEST_F(ProgramSettings, TheLastBottleLayout)
{
    TVeltropData fresh;
    fresh.labels.resize(1);
    // With no stored layout the load returns false, and the document keeps its Cm default.
    EXPECT_FALSE(io.LoadSampleSetting(fresh));
    EXPECT_EQ(fresh.unit_type, TUnitType::Cm);

    TVeltropData document;
    document.unit_type = TUnitType::Mm;
    document.label_setup.font_point = 11;
    document.PaperSetup.horz_labels = 2;
    document.AddNewLabel();
    ASSERT_TRUE(io.SaveSampleSetting(document));
    const QString path = QDir(SettingFolder()).filePath(QStringLiteral("setting.slm"));
    const QByteArray first = ReadFileBytes(path);
    EXPECT_FALSE(first.contains("\"labels\""));

    // Loading sets the unit, font and paper but leaves the row count the document already had.
    ASSERT_TRUE(io.LoadSampleSetting(fresh));
    EXPECT_EQ(fresh.unit_type, TUnitType::Mm);
    EXPECT_EQ(fresh.label_setup.font_point, 11);
    EXPECT_EQ(fresh.PaperSetup.horz_labels, 2);
    EXPECT_EQ(fresh.labels.size(), 1u);

    document.unit_type = TUnitType::Auto;
    ASSERT_TRUE(io.SaveSampleSetting(document));
    // Each save first keeps the previous file, byte for byte, as setting.bak.
    EXPECT_EQ(ReadFileBytes(QDir(SettingFolder()).filePath(QStringLiteral("setting.bak"))), first);
    ASSERT_TRUE(io.LoadSampleSetting(fresh));
    EXPECT_EQ(fresh.unit_type, TUnitType::Auto);

    // A damaged layout changes nothing.
    ASSERT_TRUE(WriteFileBytes(path, R"({"paper_setup": {}, "unit_type": "cm"})"));
    EXPECT_FALSE(io.LoadSampleSetting(fresh));
    EXPECT_EQ(fresh.unit_type, TUnitType::Auto);
}

TEST_F(ProgramSettings, TheLastBoxLayout)
{
    TVeltropBoxData fresh;
    fresh.AddLabel(TBoxLabelData());
    // A failed load leaves the box defaults, including the 8500 label width, untouched.
    EXPECT_FALSE(io.LoadBoxSetting(fresh));
    EXPECT_EQ(fresh.PaperSetup.label_width, 8500);

    // Each kind keeps its own layout.
    TVeltropData bottle;
    ASSERT_TRUE(io.SaveSampleSetting(bottle));
    // Saving the bottle layout writes no box layout, so the box load still fails.
    EXPECT_FALSE(io.LoadBoxSetting(fresh));

    TVeltropBoxData document;
    document.Setup.style = TBoxLabelStyle::Free2;
    document.Setup.title_font_point = 24;
    document.PaperSetup.label_width = 9000;
    TBoxLabelData row;
    row.site = QStringLiteral("B-1");
    document.AddLabel(row);
    ASSERT_TRUE(io.SaveBoxSetting(document));
    const QString path = QDir(SettingFolder()).filePath(QStringLiteral("setting_b.slm"));
    const QByteArray first = ReadFileBytes(path);
    // Box files keep their setup under box_label_setup and, like bottle files, hold no rows.
    EXPECT_TRUE(first.contains("\"box_label_setup\""));
    EXPECT_FALSE(first.contains("\"labels\""));

    ASSERT_TRUE(io.LoadBoxSetting(fresh));
    EXPECT_EQ(fresh.Setup.style, TBoxLabelStyle::Free2);
    EXPECT_EQ(fresh.Setup.title_font_point, 24);
    EXPECT_EQ(fresh.PaperSetup.label_width, 9000);
    EXPECT_EQ(fresh.Labels.size(), 1u);

    document.Setup.style = TBoxLabelStyle::Box2;
    ASSERT_TRUE(io.SaveBoxSetting(document));
    EXPECT_EQ(ReadFileBytes(QDir(SettingFolder()).filePath(QStringLiteral("setting_b.bak"))), first);
    ASSERT_TRUE(io.LoadBoxSetting(fresh));
    EXPECT_EQ(fresh.Setup.style, TBoxLabelStyle::Box2);

    // The bottle layout is not a box layout: refused, nothing changed.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(QDir(SettingFolder()).filePath(QStringLiteral("setting.slm")), path));
    // The load fails and leaves both style and width at their last loaded values.
    EXPECT_FALSE(io.LoadBoxSetting(fresh));
    EXPECT_EQ(fresh.Setup.style, TBoxLabelStyle::Box2);
    EXPECT_EQ(fresh.PaperSetup.label_width, 9000);
}

TEST_F(ProgramSettings, ALayoutThatDoesNotFitIsNotStoredButTheRestOfItsSetupIs)
{
    const QDir folder(SettingFolder());
    const QString bottlePath = folder.filePath(QStringLiteral("setting.slm"));
    const QString boxPath = folder.filePath(QStringLiteral("setting_b.slm"));
    // The last fitting layouts: two bottle labels across, three box labels down.
    TVeltropData bottle;
    bottle.PaperSetup.horz_labels = 2;
    TVeltropBoxData box;
    box.PaperSetup.vert_labels = 3;
    // These saves store the fitting layouts that the misfit saves fall back to.
    ASSERT_TRUE(io.SaveSampleSetting(bottle));
    ASSERT_TRUE(io.SaveBoxSetting(box));

    const struct {
        const char* name;
        void (*change)(TPaperSetup&);
    } misfits[] = {
        // A box file of an earlier version: 85 mm labels with the landscape gap on an upright sheet.
        {"off the sheet", [](TPaperSetup& p) { p.horz_space = 11500; }},
        {"overlapping", [](TPaperSetup& p) { p.vert_space = -540; }},
    };
    // Each misfit is saved together with other changed fields. The save still succeeds, keeps the
    // previous fitting paper setup, stores the rest, and backs up the file it replaces.
    for (const auto& misfit : misfits) {
        SCOPED_TRACE(misfit.name);
        // The current files are read before saving, so the backups can be compared with them.
        const QByteArray bottleFile = ReadFileBytes(bottlePath);
        const QByteArray boxFile = ReadFileBytes(boxPath);
        TVeltropData badBottle;
        misfit.change(badBottle.PaperSetup);
        badBottle.label_setup.font_point = 20;
        badBottle.label_setup.layer_label = QStringLiteral("地層");
        badBottle.unit_type = TUnitType::Auto;
        TVeltropBoxData badBox;
        misfit.change(badBox.PaperSetup);
        badBox.Setup.title_font_point = 30;
        badBox.Setup.style = TBoxLabelStyle::Free2;
        ASSERT_TRUE(io.SaveSampleSetting(badBottle));
        ASSERT_TRUE(io.SaveBoxSetting(badBox));

        TVeltropData newBottle;
        ASSERT_TRUE(io.LoadSampleSetting(newBottle));
        EXPECT_EQ(newBottle.PaperSetup, bottle.PaperSetup);
        EXPECT_EQ(newBottle.label_setup.font_point, 20);
        EXPECT_EQ(newBottle.label_setup.layer_label, QStringLiteral("地層"));
        EXPECT_EQ(newBottle.unit_type, TUnitType::Auto);
        TVeltropBoxData newBox;
        ASSERT_TRUE(io.LoadBoxSetting(newBox));
        EXPECT_EQ(newBox.PaperSetup, box.PaperSetup);
        EXPECT_EQ(newBox.Setup.title_font_point, 30);
        EXPECT_EQ(newBox.Setup.style, TBoxLabelStyle::Free2);
        // Saved as every setting is: the file before stays as the backup.
        EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("setting.bak"))), bottleFile);
        EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("setting_b.bak"))), boxFile);
    }
}

TEST_F(ProgramSettings, WithoutAFittingStoredLayoutTheKindsDefaultsAreTheLastFittingPaper)
{
    const QString boxPath = QDir(SettingFolder()).filePath(QStringLiteral("setting_b.slm"));
    // Writes the raw text to the box file and returns true only if the file opened and took every
    // byte.
    const auto write = [&](const QByteArray& text) {
        QFile file(boxPath);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    const struct {
        const char* name;
        std::function<bool()> store;
    } storedBefore[] = {
        {"nothing stored", [] { return true; }},
        {"a stored layout that does not fit",
            [&] { return write("{\"paper_setup\": {\"label_width\": 8500, \"horz_space\": 11500}}"); }},
        {"a stored file that cannot be read", [&] { return write("{\"paper_setup\": {\"horz_labels\": {}}}"); }},
        {"a stored file cut short", [&] { return write("{\"paper_setup\": {"); }},
    };
    // Whatever was stored before (nothing, a misfit, an unreadable file or a cut file), a misfit
    // box save ends with the kind's default paper setup and the new title font, as none of these
    // counts as a fitting layout.
    for (const auto& stored : storedBefore) {
        SCOPED_TRACE(stored.name);
        // The result is ignored, since the file may not exist yet.
        QFile::remove(boxPath);
        ASSERT_TRUE(stored.store());
        TVeltropBoxData badBox;
        badBox.PaperSetup.horz_space = 11500;
        badBox.Setup.title_font_point = 30;
        ASSERT_TRUE(io.SaveBoxSetting(badBox));
        TVeltropBoxData newBox;
        ASSERT_TRUE(io.LoadBoxSetting(newBox));
        EXPECT_EQ(newBox.PaperSetup, TVeltropBoxData().PaperSetup);
        EXPECT_EQ(newBox.Setup.title_font_point, 30);
    }
}
