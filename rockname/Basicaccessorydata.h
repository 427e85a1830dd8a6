#pragma once

#include <QString>
#include <cstdint>

// One entry of a user data file.
class TBasicAccessoryData {
public:
    TBasicAccessoryData() = default;
    TBasicAccessoryData(const TBasicAccessoryData&) = default;
    TBasicAccessoryData& operator=(const TBasicAccessoryData&) = default;
    virtual ~TBasicAccessoryData() = default;

    // The file the entry was read from: 0 the local file, 1 the shared copy.
    std::int32_t Source = 0;
};

// A user data file that exists in the setting data folder and, when there is a shared data folder,
// as a local copy of the file of the same name there.
class TBasicAccessoryDatas {
public:
    TBasicAccessoryDatas() = default;
    TBasicAccessoryDatas(const TBasicAccessoryDatas&) = default;
    TBasicAccessoryDatas& operator=(const TBasicAccessoryDatas&) = default;
    virtual ~TBasicAccessoryDatas() = default;

    // The data file's full path in the setting data folder, or in the shared data folder; the empty
    // text for the shared file when there is no shared data folder.
    virtual QString GetFilePath(bool shared) const = 0;

    // The shared data folder (empty when there is none), or the setting data folder.
    QString GetDataFolder(bool shared) const;
    // Refreshes the local copy of the shared file and sets copyPath to it. True, copyPath untouched,
    // when there is no shared data folder; otherwise whether a copy is there to be read.
    bool PrepareSharedCopy(QString& copyPath) const;
};
