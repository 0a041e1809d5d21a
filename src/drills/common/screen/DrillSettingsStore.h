// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where a drill's settings live while its screen is open: read from the user's configuration
// folder when the screen opens, told once when that file is there but cannot be read, written
// when they are confirmed and when the screen goes.
//
// A file that could not be read is never written over. A drill that names a spare file offers,
// once and only when there is something of the pupil's to keep, to keep the settings there
// instead, and reads them from it while the file stays unreadable; without one, the settings of
// such an opening last only as long as the screen. A save that fails is told once per screen.
// While the program is ending nobody is there to answer, so nothing is asked: the settings are
// then kept only where the pupil already agreed to, and the question waits for another time.

#include "common/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

class QString;
class QWidget;

namespace tallix::drills {

struct DrillSettingsFiles
{
    const char* fileName;
    // Where the settings are kept, with the pupil's consent, while the file cannot be read; none
    // when the drill does not offer it.
    const char* spareFileName = nullptr;
};

class DrillSettingsStore
{
public:
    explicit DrillSettingsStore(DrillSettingsFiles files) : m_files(files) {}
    virtual ~DrillSettingsStore() = default;
    DrillSettingsStore(const DrillSettingsStore&) = delete;
    DrillSettingsStore& operator=(const DrillSettingsStore&) = delete;

    // Reads the settings (the defaults when there is no configuration folder or no readable file).
    void Load();
    bool IsLoaded() const { return m_loaded; }
    // The folder the file is kept in, while the screen is open; none without XDG_CONFIG_HOME and
    // HOME.
    const std::optional<std::filesystem::path>& Folder() const { return m_folder; }

    // Tells the pupil, the first time only, that the file could not be read. `screen` is the
    // message's parent.
    void TellIfUnreadable(QWidget* screen);
    // Writes the settings. `mayAsk`: the spare file may be offered; `screen` is then the
    // question's parent while it is shown.
    void Save(QWidget* screen, bool mayAsk);

protected:
    // The drill's record: reset to its defaults, read from and written to folder/fileName.
    virtual void Reset() = 0;
    virtual bool IsDefault() const = 0;
    virtual SettingsLoadStatus Read(const std::filesystem::path& folder, std::string_view fileName) = 0;
    virtual SettingsSaveStatus Write(const std::filesystem::path& folder,
                                     std::string_view fileName) const = 0;

private:
    QString FileText(const char* name) const;
    bool AgreeToSpareFile(QWidget* screen, bool mayAsk);
    void TellSaveFailure(SettingsSaveStatus status);

    DrillSettingsFiles m_files;
    bool m_loaded = false;
    std::optional<std::filesystem::path> m_folder;
    const char* m_saveFileName = nullptr; // none: nothing may be written without consent
    bool m_unreadable = false;            // the file is there but could not be read
    bool m_unreadableTold = false;
    bool m_spareRefused = false;
    bool m_saveFailureTold = false;
};

// The store of one drill's settings record, read and written by the drill's own functions.
template <typename Settings> class DrillSettingsStoreOf : public DrillSettingsStore
{
public:
    using Loader = SettingsLoadStatus (*)(const std::filesystem::path&, Settings&, std::string_view);
    using Saver = SettingsSaveStatus (*)(const std::filesystem::path&, const Settings&, std::string_view);

    DrillSettingsStoreOf(DrillSettingsFiles files, Loader load, Saver save)
        : DrillSettingsStore(files), m_load(load), m_save(save)
    {
    }

    Settings& Record() { return m_settings; }
    const Settings& Record() const { return m_settings; }

protected:
    void Reset() override { m_settings = Settings{}; }
    bool IsDefault() const override { return m_settings == Settings{}; }
    SettingsLoadStatus Read(const std::filesystem::path& folder, std::string_view fileName) override
    {
        return m_load(folder, m_settings, fileName);
    }
    SettingsSaveStatus Write(const std::filesystem::path& folder, std::string_view fileName) const override
    {
        return m_save(folder, m_settings, fileName);
    }

private:
    Settings m_settings;
    Loader m_load;
    Saver m_save;
};

} // namespace tallix::drills
