#pragma once

#include <cstdint>
#include <optional>

#include "base/ZelvoBasicLogSetting.h"
#include "label/TPaperSetup.h"

class TBasicVeltropData;
class TVeltropData;
class TVeltropBoxData;

// The program's settings object: the settings store under the application key "Veltrop", so that
// its values live under "\Software\ZelvoSoftware\Veltrop". Built once in main(), after the
// QCoreApplication; everyone reaches it through TZelvoBasicLogSetting::GetInstance.
class TVeltropSetting : public TZelvoBasicLogSetting {
public:
    TVeltropSetting();
    ~TVeltropSetting() override = default;
};

// Where the main window stands, as the window system reports it (pixels): the show state and the
// minimised, maximised and normal positions.
struct TWindowPlacement {
    std::int32_t flags = 0;
    std::int32_t showCmd = 0;
    std::int32_t minPositionX = 0;
    std::int32_t minPositionY = 0;
    std::int32_t maxPositionX = 0;
    std::int32_t maxPositionY = 0;
    std::int32_t normalLeft = 0;
    std::int32_t normalTop = 0;
    std::int32_t normalRight = 0;
    std::int32_t normalBottom = 0;

    bool operator==(const TWindowPlacement&) const = default;
};

// A window whose placement is kept between runs; the user interface gives its main window this face.
class TPlacedWindow {
public:
    virtual ~TPlacedWindow() = default;
    // Nothing when the window system cannot report the placement.
    virtual std::optional<TWindowPlacement> GetPlacement() const = 0;
    // Applies a stored placement on the screen nearest to its normal position, so that a position
    // left from a screen no longer attached still brings the window into view.
    virtual void SetPlacement(const TWindowPlacement& placement) = 0;
};

// What the program keeps between runs: the main window's placement, as the values "wp_flags" to
// "wp_norm_pos_bottom" under the program's key of the user's settings store, and the last layout
// of each label kind, in the setting data folder: "setting.slm" for sample-bottle labels and
// "setting_b.slm" for box labels. Works on the registered settings object and keeps nothing
// between calls.
class TVeltropSettingIO {
public:
    // Applies the stored placement to the window. False, with nothing applied, when one of the ten
    // values is missing or no integer; true otherwise, also when the key cannot be opened.
    bool RestoreWindowPlacement(TPlacedWindow& window) const;
    // Stores the window's placement (nothing when it cannot be reported or the key cannot be
    // opened), then makes sure the setting data folder exists. False when a value could not be
    // written.
    bool SaveWindowPlacement(const TPlacedWindow& window) const;

    // Takes the setup of "setting.slm" into the document; false, with the document unchanged,
    // when there is no such file, otherwise as LoadSettingsFromFile.
    bool LoadSampleSetting(TVeltropData& document) const;
    // Writes the document's setup to "setting.slm", creating the setting data folder when it is
    // missing; the previous file stays as "setting.bak". A layout whose labels do not fit its
    // sheet (TPaperSetup::FitsSheet) is not stored, so that a new sheet always fits: the rest of
    // the setup is written with the last fitting paper, the one stored before (or the kind's
    // defaults when none that fits is stored).
    bool SaveSampleSetting(const TVeltropData& document) const;
    // The same for box documents, with "setting_b.slm" (and "setting_b.bak").
    bool LoadBoxSetting(TVeltropBoxData& document) const;
    bool SaveBoxSetting(const TVeltropBoxData& document) const;

private:
    static bool LoadLayout(TBasicVeltropData& document, const QString& fileName);
    static bool SaveLayout(const TBasicVeltropData& document, const QString& fileName);
    // The paper of the layout stored under the file name when it fits, else the defaults of the
    // document's kind.
    static TPaperSetup LastFittingPaper(const TBasicVeltropData& document, const QString& fileName);
};

// The one accessor, made on first use; never null.
TVeltropSettingIO* GetVeltropSettingIO();
