#pragma once
// Windows-style paths of the old programs on this file system.
#include <QString>
#include <QStringList>
#include <functional>

namespace edu {

// The folder of the running program (no trailing separator).
QString AppPath();

// Joins a base folder and a Windows-style relative path such as "\..\_share\phone",
// "\help.htm" or "..\slider\slider"; either separator is accepted, ".." is resolved.
// An absolute second part ("C:\x", "/x") is returned on its own, converted ("/../x" and
// "/./x" count as relative). ".." above the root stays at the root.
QString JoinPath(const QString &base, const QString &relative);

// Converts a Windows-style path (backslashes) to this system's form, without lookup.
QString NativePath(const QString &path);

// The existing file or folder whose name matches path without regard to letter case,
// component by component. Where no entry matches, the rest of the path is kept as given below
// the folders that were found ("/x/SUB/new.txt" is "/x/sub/new.txt" when only "sub" exists),
// so new files land in the existing folder. Every file the programs open goes through here: the
// text files (TextFile.h), the files of the shared folders (FileInFolder, SharedFolders.h), the
// pictures (Pictures.h), the help pages and the sounds.
QString ResolveCase(const QString &path);

// True when a file (or folder) of this name exists, letter case ignored.
bool FileExists(const QString &path);
bool FolderExists(const QString &path);

// Directory look-up: the names (not paths) of the files in folder matching a pattern such as
// "Game*.Maz" or "*.Mid" without regard to case, sorted alphabetically (case ignored).
QStringList Dir(const QString &folder, const QString &pattern);

// The built program a path names: "..\pegjump\Design.EXE" finds the program "Design" there
// (extension ".exe" dropped, letter case ignored). Empty when there is no such program.
QString ProgramFile(const QString &path);

// The suite's folder in the user's data folder: $XDG_DATA_HOME/edusuite (default
// ~/.local/share/edusuite). Not created here.
QString UserDataFolder();

// The folder that stands for C:\AutoSave: UserDataFolder()/AutoSave. Not created here.
QString AutoSaveFolder();

// A file that a program keeps beside itself and rewrites (the puzzle's custom levels, the peg
// game's boards), by its name in the program's folder. Where that folder can be written, the
// file there. Where it cannot (an installed, read-only tree), the user's own copy,
// UserDataFolder()/<program>/<name>, which is made from the installed file the first time
// (left absent when there is none, so the program starts without it; where no copy can be
// made, the installed file, which can then be read but not written).
QString ProgramDataFile(const QString &program, const QString &name, const QString &programFolder = AppPath());

// Whether the program may write into a folder; tests replace the check (an empty function
// restores the real one, which asks the file system).
using FolderWritableCheck = std::function<bool(const QString &folder)>;
void SetFolderWritableCheck(FolderWritableCheck check);

// Creates a folder and its parents; false on failure.
bool MakeFolder(const QString &path);

} // namespace edu
