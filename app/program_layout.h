#pragma once

#include "services/application.h"

#include <QString>

// How this copy of the program keeps its files, decided once at start. A copy with the
// marker file beside its executable is portable, as a build folder or a folder it was
// copied to is: everything stays beside the executable. Any other copy is installed: its
// folders belong to the system or are shared, so the settings file goes to the user's
// configuration folder, the journal to the user's data folder, and the help file comes
// from the install's data folder.
class ProgramLayout {
public:
    static constexpr auto PortableMarker = "zindara.portable";

    // What the layout is decided from.
    struct Folders {
        QString program;    // the executable's
        QString configHome; // XDG_CONFIG_HOME as set, empty when unset
        QString dataHome;   // XDG_DATA_HOME as set, empty when unset
        QString home;       // the user's home
    };

    explicit ProgramLayout(const Folders& folders);
    // This process: the folder of its executable and its environment.
    static ProgramLayout ofThisProcess();
    // A portable copy in `programDirectory`, marker or not: one whose folder is known to
    // be its own, as a test's scratch folder is.
    static ProgramLayout portableIn(const QString& programDirectory);

    // This layout with the help file in `language` ("de", "pt_BR") when the copy has one
    // beside the English file, which stays the help otherwise.
    ProgramLayout withHelpIn(const QString& language) const;

    bool isPortable() const { return m_portable; }
    const ProgramFiles& files() const { return m_files; }

    // An installed copy without a settings file of its own takes over, by copying, the one
    // an earlier install kept beside its program; so this happens once, and the earlier file
    // stays as it was. Only a regular file that the settings file's size bound lets be read
    // is taken over; anything else is left alone without a word. Throws "Unable to write
    // to <path>" when the copy cannot be made.
    void adoptEarlierSettings() const;

private:
    ProgramLayout() = default;

    bool m_portable = false;
    ProgramFiles m_files;
    QString m_earlierSettingsFile;
};
