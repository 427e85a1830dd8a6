/*
 * Keeps the main window's placement in the user's settings store and the last layout of each label
 * kind as a file in the setting data folder. The ten placement values go through one table of
 * names and member pointers, so reading and writing always visit the same fields in the same
 * order. Loading hands the file straight to the document. Saving first checks that the layout fits
 * its sheet; when it does not, the rest of the setup is written with the paper of the stored file,
 * or the kind's default paper when that one does not fit either.
 */
#include "label/TVeltropSetting.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <memory>

#include "base/EQdException.h"
#include "base/QdDefaultPath.h"
#include "base/RegistryStore.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

const QString SampleSettingFile = QStringLiteral("setting.slm");
const QString BoxSettingFile = QStringLiteral("setting_b.slm");

// Pairs a store value name with the TWindowPlacement field that holds it, so one loop serves both
// reading and writing.
struct PlacementValue {
    const char* name;
    std::int32_t TWindowPlacement::*field;
};

// Written and read in this order.
constexpr std::array<PlacementValue, 10> PlacementValues = {{
    {"wp_flags", &TWindowPlacement::flags},
    {"wp_show_cmd", &TWindowPlacement::showCmd},
    {"wp_min_pos_x", &TWindowPlacement::minPositionX},
    {"wp_min_pos_y", &TWindowPlacement::minPositionY},
    {"wp_max_pos_x", &TWindowPlacement::maxPositionX},
    {"wp_max_pos_y", &TWindowPlacement::maxPositionY},
    {"wp_norm_pos_left", &TWindowPlacement::normalLeft},
    {"wp_norm_pos_top", &TWindowPlacement::normalTop},
    {"wp_norm_pos_right", &TWindowPlacement::normalRight},
    {"wp_norm_pos_bottom", &TWindowPlacement::normalBottom},
}};

// Dereferences the registered instance without a check, so the settings object must already be
// built before any call here.
TZelvoBasicLogSetting& Setting()
{
    return *TZelvoBasicLogSetting::GetInstance();
}

// The setting data folder, created when it has gone missing since the start.
QString EnsuredSettingDataFolder()
{
    const QString folder = Setting().GetSettingDataFolder(QString());
    // mkpath also makes any missing parent folders and does nothing when the folder is already
    // there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TVeltropSetting::TVeltropSetting() : TZelvoBasicLogSetting(ProgramKeyName) {}

bool TVeltropSettingIO::RestoreWindowPlacement(TPlacedWindow& window) const
{
    TRegistryStore registry(TRegistryScope::User);
    // A key that cannot be opened counts as nothing stored: the window keeps its placement and the
    // call still reports success.
    if (!registry.OpenKey(Setting().GetRegistryKey(), true))
        return true;
    TWindowPlacement placement;
    // Fills a local placement and applies it only after all ten values are read, so a partly
    // stored placement never reaches the window.
    for (const PlacementValue& value : PlacementValues) {
        const std::optional<std::int32_t> stored = registry.ReadInteger(QLatin1String(value.name));
        if (!stored)
            return false;
        placement.*value.field = *stored;
    }
    window.SetPlacement(placement);
    return true;
}

bool TVeltropSettingIO::SaveWindowPlacement(const TPlacedWindow& window) const
{
    // Starts as true, so a key that cannot be opened or a placement the window cannot report is
    // not counted as a failure.
    bool written = true;
    TRegistryStore registry(TRegistryScope::User);
    if (registry.OpenKey(Setting().GetRegistryKey(), true)) {
        if (const std::optional<TWindowPlacement> placement = window.GetPlacement()) {
            for (const PlacementValue& value : PlacementValues) {
                written = registry.WriteInteger(QLatin1String(value.name), (*placement).*value.field);
                // Stops at the first failed write, and the call returns false.
                if (!written)
                    break;
            }
        }
    }
    // Runs whether or not anything was stored, so the folder for the layout files is there after
    // every save.
    EnsuredSettingDataFolder();
    return written;
}

bool TVeltropSettingIO::LoadSampleSetting(TVeltropData& document) const
{
    return LoadLayout(document, SampleSettingFile);
}

bool TVeltropSettingIO::SaveSampleSetting(const TVeltropData& document) const
{
    return SaveLayout(document, SampleSettingFile);
}

bool TVeltropSettingIO::LoadBoxSetting(TVeltropBoxData& document) const
{
    return LoadLayout(document, BoxSettingFile);
}

bool TVeltropSettingIO::SaveBoxSetting(const TVeltropBoxData& document) const
{
    return SaveLayout(document, BoxSettingFile);
}

bool TVeltropSettingIO::LoadLayout(TBasicVeltropData& document, const QString& fileName)
{
    // Loading never creates the folder; a missing folder simply means no file, and the call
    // returns false.
    const QString path = QDir(Setting().GetSettingDataFolder(QString())).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return false;
    return document.LoadSettingsFromFile(path);
}

bool TVeltropSettingIO::SaveLayout(const TBasicVeltropData& document, const QString& fileName)
{
    const QString path = QDir(EnsuredSettingDataFolder()).filePath(fileName);
    if (document.PaperSetup.FitsSheet())
        return document.SaveSettingsToFile(path);
    // The sheet no longer fits, so the file keeps the last paper that did.
    return document.SaveSettingsToFile(path, LastFittingPaper(document, fileName));
}

TPaperSetup TVeltropSettingIO::LastFittingPaper(const TBasicVeltropData& document, const QString& fileName)
{
    // A fresh document of the same kind; it keeps its default paper wherever the stored file
    // cannot be loaded.
    const std::unique_ptr<TBasicVeltropData> stored = document.NewDocument();
    try {
        // Whether the load succeeds does not matter here: whatever paper the document holds
        // afterwards is checked below.
        LoadLayout(*stored, fileName);
    } catch (const EQdException&) {
        // A stored file that cannot be read holds no paper to keep.
    } catch (bool) {
        // An object or array where the file should hold a value.
    }
    if (stored->PaperSetup.FitsSheet())
        return stored->PaperSetup;
    // Neither paper fits, so the default paper of a brand-new document of this kind is used.
    return document.NewDocument()->PaperSetup;
}

TVeltropSettingIO* GetVeltropSettingIO()
{
    // A function-local static, built on the first call; C++ makes that first construction run only
    // once, even with several threads.
    static TVeltropSettingIO instance;
    return &instance;
}
