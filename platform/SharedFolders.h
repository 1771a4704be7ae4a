#pragma once
// THE TABLE OF THE SHARED FOLDERS AND THEIR DEFAULTS, and the one rule that joins a folder and
// a file name. Every reader of a shared folder (Zhuyin tables, voices, sound effects, songs,
// maze stages) and the folder tool take the sections and the defaults from here.
//
// The folders are kept in the settings store under application "_Share", a section per folder,
// key "Path" (the store compares names without regard to case). Each value is the folder as
// the folder tool stored it: absolute or relative, in this system's form or the old one
// ("C:\Suite\_Share\Wave"), with or without a trailing separator. When nothing is stored, a
// reader uses its default: the folder "_share" beside the program's folder, with the section's
// subfolder ("<program folder>\..\_share\wave").
#include <QString>
#include <array>

namespace edu {

enum class ShareSection { Phone, Wav, Wave, Midi, Mp3, Maze };

struct ShareFolderEntry {
  ShareSection section;
  const char *name;          // the section's name under "_Share" ("Phone")
  const char *subfolder;     // the subfolder of "_share" a reader uses by default ("phone";
                             // found on the disk in any letter case)
};

// In the order the folder tool shows and stores them: Phone, Wav, Wave, Midi, Mp3, Maze.
// Mp3 is written by the folder tool and read by no program.
inline constexpr std::array<ShareFolderEntry, 6> ShareFolderTable = {{
    {ShareSection::Phone, "Phone", "phone"},
    {ShareSection::Wav, "Wav", "wav"},
    {ShareSection::Wave, "Wave", "wave"},
    {ShareSection::Midi, "Midi", "midi"},
    {ShareSection::Mp3, "Mp3", "mp3"},
    {ShareSection::Maze, "Maze", "maze"},
}};

inline constexpr const char *ShareApp = "_Share";     // application of the folder settings
inline constexpr const char *ShareKey = "Path";       // key of every folder setting
inline constexpr const char *ShareRoot = "_share";    // the shared folder beside the programs
inline constexpr const char *DocRoot = "_doc";        // the maze's wall pictures beside them

const ShareFolderEntry &ShareFolderOf(ShareSection section);

// The folder a reader uses when nothing is stored: programFolder followed by
// "..\_share\<subfolder>", in this system's form without a trailing separator
// ("/opt/edusuite/codebreak" gives "/opt/edusuite/_share/wave").
QString ShareFolderDefault(ShareSection section, const QString &programFolder);

// The folder of a section as the programs read it at the moment of the call: the stored value,
// else the default beside programFolder (the running program's, AppPath(), when not given).
QString ShareFolder(ShareSection section, const QString &programFolder);
QString ShareFolder(ShareSection section);

// The folder of the maze's wall pictures: programFolder followed by "..\_doc".
QString DocFolder(const QString &programFolder);
QString DocFolder();   // beside the running program

// The one join rule: the folder, one separator, the file name ("wave\" and "wave" both give
// "wave/win2.wav"), in this system's form, found on the disk without regard to letter case
// (ResolveCase). An empty folder is the root folder, as the old programs joined it ("\win2.wav").
QString FileInFolder(const QString &folder, const QString &fileName);

// A file of a shared folder as the programs read it at the moment of the call:
// FileInFolder(ShareFolder(section), fileName), e.g. ShareFile(ShareSection::Wav, "p1234.Wav").
QString ShareFile(ShareSection section, const QString &fileName);

} // namespace edu
