/*
 * Picks the settings location (a command-line path, else a file beside the program, else the
 * roaming application-data folder) and makes it absolute. It also implements SettingsFileSystem
 * with wide-character Win32 calls, converting UTF-8 paths through win32::Widen and Narrow. Read
 * checks attributes before it opens anything, so folders and devices are never opened, and it caps
 * the bytes it reads. Write flushes a new file and Replace renames it over the old one with
 * write-through, which gives SettingsFile its all-or-nothing rewrite. SettingsStore declares
 * files_ before file_, so the file system exists before the SettingsFile that refers to it.
 */
#include "settings/settings_store_win32.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <utility>

#include "win32/program_path_win32.h"
#include "win32/text_win32.h"
#include "win32/unique_handle_win32.h"

namespace quib::settings {
namespace {

// The file keeps the hotkey control's own modifier flags.
static_assert(kModShift == HOTKEYF_SHIFT && kModCtrl == HOTKEYF_CONTROL && kModAlt == HOTKEYF_ALT);

// The roaming application-data folder: the shell's answer, else the
// environment's, else none. Asked by CSIDL, not by known-folder id: the
// answer is the same folder, and the id's form hands back COM memory, which
// would load COM into every start for one string.
std::wstring AppDataFolder() {
    wchar_t shell[MAX_PATH] = {};
    // If the shell call succeeds but returns an empty path, the lookup falls through to the
    // environment.
    if (SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, shell)) && shell[0])
        return shell;
    std::wstring folder;
    const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    // A size of zero means the variable is unset or could not be read, so there is no folder.
    if (size == 0) return {};
    folder.resize(size);
    const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder.data(), size);
    // When the value fits, the second call returns its length without the terminator; a length not
    // below size means the value grew between the calls, and the result is emptied rather than cut
    // short. Example: size 20 for a 19-character value returns length 19, and the string is
    // resized to 19.
    folder.resize(length < size ? length : 0);
    return folder;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES covers paths that are missing or cannot be read, and both count as
    // no file.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    // If either call fails, the path is kept as given rather than dropped.
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // length >= size means the answer grew between the two calls; the path is then kept as given.
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

// The folder and any missing above it.
void MakeFolder(const std::wstring& folder) {
    // Returns when the folder was created, already exists, or fails for any reason but a missing
    // parent; only ERROR_PATH_NOT_FOUND goes on to build the parents first.
    if (folder.empty() || ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() != ERROR_PATH_NOT_FOUND)
        return;
    const std::wstring parent = win32::Widen(FolderOf(win32::Narrow(folder)));
    // Ends the recursion at a path for which FolderOf gives nothing shorter.
    if (parent.size() >= folder.size()) return;
    MakeFolder(parent);
    ::CreateDirectoryW(folder.c_str(), nullptr);
}

bool Missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

Location SettleLocation(std::span<const std::string> args) {
    LocationFacts facts;
    facts.commandLinePath = SettingsPathArgument(args);
    if (!facts.commandLinePath) {
        facts.exeFolder = win32::Narrow(win32::ProgramFolder());
        // The program's folder is used only if a file, not a folder, of kFileName is there; the
        // application-data folder is looked up only when it is not.
        facts.fileBesideExe = !facts.exeFolder.empty() && IsFile(win32::Widen(JoinPath(facts.exeFolder, kFileName)));
        if (!facts.fileBesideExe) facts.appData = win32::Narrow(AppDataFolder());
    }
    return ChooseLocation(facts);
}

std::string FullPathOf(const Location& location) {
    // A location of kind None gives an empty path, which SettingsFile::Load reports as NoPlace.
    if (location.kind == LocationKind::None) return {};
    return win32::Narrow(FullPath(win32::Widen(location.path)));
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    const win32::UniqueLocalMemory<LPWSTR> argv(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> args;
    if (!argv) return args;
    // Index 0 is the program itself and is skipped.
    for (int i = 1; i < count; ++i) args.push_back(win32::Narrow(argv.get()[i]));
    return args;
}

// Delegates so the location is settled before file_ is built from it.
SettingsStore::SettingsStore(std::span<const std::string> args) : SettingsStore(SettleLocation(args)) {}

SettingsStore::SettingsStore(const Location& location) : file_(files_, location, FullPathOf(location)) {}

ReadStatus Win32SettingsFileSystem::Read(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    const std::wstring wide = win32::Widen(path);
    // Looked at before it is opened: opening a device may wait for it.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    // A missing name or missing folder is Missing; any other failure to read attributes, such as
    // no access, is Failed.
    if (attributes == INVALID_FILE_ATTRIBUTES) return Missing(::GetLastError()) ? ReadStatus::Missing : ReadStatus::Failed;
    // Folders and devices are refused here, before CreateFileW could wait on a device.
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return ReadStatus::NotAFile;
    // Read, write and delete sharing let another program keep the file open, or rename it, while
    // it is read.
    const win32::UniqueFile file(::CreateFileW(wide.c_str(), GENERIC_READ,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return Missing(::GetLastError()) ? ReadStatus::Missing : ReadStatus::Failed;
    // A second check on the open handle: a handle that is not a disk file is still NotAFile.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return ReadStatus::NotAFile;
    BY_HANDLE_FILE_INFORMATION information{};
    // The directory check is repeated on the handle, in case the path changed between the
    // attribute check and the open.
    if (::GetFileInformationByHandle(file.get(), &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ReadStatus::NotAFile;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return ReadStatus::Failed;
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) return ReadStatus::TooLarge;
    // Room for one byte past the cap, to see a file that grew meanwhile.
    bytes.assign(maxBytes + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        DWORD chunk = 0;
        // Each read asks for the room left. Example: with maxBytes 100 the buffer holds 101, so a
        // file that grew to 150 bytes fills it, got reaches 101 > 100, and the result is TooLarge.
        if (!::ReadFile(file.get(), bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &chunk, nullptr))
            return ReadStatus::Failed;
        // A read of zero bytes marks the end of the file.
        if (chunk == 0) break;
        got += chunk;
        if (got > maxBytes) return ReadStatus::TooLarge;
    }
    // Trims the unused room, so bytes holds exactly the file.
    bytes.resize(got);
    return ReadStatus::Read;
}

std::vector<FolderEntry> Win32SettingsFileSystem::Entries(const std::string& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const HANDLE first = ::FindFirstFileW(win32::Widen(JoinPath(folder, "*")).c_str(), &found);
    const win32::UniqueFind search(first);
    // A folder that is missing or cannot be listed yields no entries.
    if (!search) return entries;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({win32::Narrow(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileW(search.get(), &found));
    return entries;
}

MoveStatus Win32SettingsFileSystem::Move(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when the target exists, which keeps Move
    // from overwriting.
    if (::MoveFileExW(win32::Widen(from).c_str(), win32::Widen(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return MoveStatus::Moved;
    const DWORD error = ::GetLastError();
    // Both codes mean the target name exists; only they tell SetAside to plan another name.
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveStatus::NameTaken : MoveStatus::Failed;
}

void Win32SettingsFileSystem::Delete(const std::string& path) { ::DeleteFileW(win32::Widen(path).c_str()); }

void Win32SettingsFileSystem::MakeFolders(const std::string& folder) { MakeFolder(win32::Widen(folder)); }

WriteStatus Win32SettingsFileSystem::Write(const std::string& path, std::string_view text) {
    // CREATE_ALWAYS empties a file of that name; share mode 0 keeps other programs out until the
    // handle closes.
    const win32::UniqueFile file(::CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return WriteStatus::NotCreated;
    DWORD written = 0;
    // On disk before the rename, or a power cut could leave the new name on
    // a file whose bytes never arrived.
    const bool complete = ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                          written == text.size() && ::FlushFileBuffers(file.get());
    return complete ? WriteStatus::Done : WriteStatus::Incomplete;
}

bool Win32SettingsFileSystem::Replace(const std::string& from, const std::string& to) {
    // Write-through makes the rename itself reach the disk before the call returns.
    return ::MoveFileExW(win32::Widen(from).c_str(), win32::Widen(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace quib::settings
