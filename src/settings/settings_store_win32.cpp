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

// CreateFileW's failure is INVALID_HANDLE_VALUE, not null; this turns it
// into an empty owner.
win32::UniqueKernelHandle OwnFile(HANDLE file) {
    return win32::UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The roaming application-data folder: the shell's answer, else the
// environment's, else none. Asked by CSIDL, not by known-folder id: the
// answer is the same folder, and the id's form hands back COM memory, which
// would load COM into every start for one string.
std::wstring AppDataFolder() {
    wchar_t shell[MAX_PATH] = {};
    if (SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, shell)) && shell[0])
        return shell;
    std::wstring folder;
    const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size == 0) return {};
    folder.resize(size);
    const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder.data(), size);
    folder.resize(length < size ? length : 0);
    return folder;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

// The names of the files in a folder.
std::vector<std::string> FileNamesIn(const std::wstring& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE first = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    const win32::UniqueFind search(first);
    if (!search) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(win32::Narrow(found.cFileName));
    } while (::FindNextFileW(search.get(), &found));
    return names;
}

// The folder and any missing above it.
void MakeFolder(const std::wstring& folder) {
    if (folder.empty() || ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() != ERROR_PATH_NOT_FOUND)
        return;
    const std::wstring parent = win32::Widen(FolderOf(win32::Narrow(folder)));
    if (parent.size() >= folder.size()) return;
    MakeFolder(parent);
    ::CreateDirectoryW(folder.c_str(), nullptr);
}

enum class ReadStatus { Read, Missing, TooLarge, Failed };

ReadStatus ReadWhole(const std::wstring& path, std::string& bytes) {
    const win32::UniqueKernelHandle file = OwnFile(
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadStatus::Missing
                                                                               : ReadStatus::Failed;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return ReadStatus::Failed;
    if (!FitsSizeCap(static_cast<std::uint64_t>(size.QuadPart))) return ReadStatus::TooLarge;
    // Room for one byte past the cap, to see a file that grew meanwhile.
    bytes.assign(kMaxFileBytes + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        DWORD chunk = 0;
        if (!::ReadFile(file.get(), bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &chunk, nullptr))
            return ReadStatus::Failed;
        if (chunk == 0) break;
        got += chunk;
        if (!FitsSizeCap(got)) return ReadStatus::TooLarge;
    }
    bytes.resize(got);
    return ReadStatus::Read;
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    const win32::UniqueLocalMemory<LPWSTR> argv(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> args;
    if (!argv) return args;
    for (int i = 1; i < count; ++i) args.push_back(win32::Narrow(argv.get()[i]));
    return args;
}

SettingsStore::SettingsStore(std::span<const std::string> args) {
    LocationFacts facts;
    facts.commandLinePath = SettingsPathArgument(args);
    if (!facts.commandLinePath) {
        facts.exeFolder = FolderOf(win32::Narrow(win32::ProgramPath()));
        facts.fileBesideExe = !facts.exeFolder.empty() && IsFile(win32::Widen(JoinPath(facts.exeFolder, kFileName)));
        if (!facts.fileBesideExe) facts.appData = win32::Narrow(AppDataFolder());
    }
    location_ = ChooseLocation(facts);
    if (location_.kind != LocationKind::None) path_ = FullPath(win32::Widen(location_.path));
}

LoadOutcome SettingsStore::Load() {
    LoadOutcome outcome;
    if (path_.empty()) {
        leaveFileAlone_ = true;
        outcome.report.result = LoadResult::NoPlace;
        return outcome;
    }
    outcome.report.path = win32::Narrow(path_);

    std::string bytes;
    const ReadStatus status = ReadWhole(path_, bytes);
    if (status == ReadStatus::Missing) return outcome;
    if (status == ReadStatus::Failed) {
        leaveFileAlone_ = true;
        outcome.report.result = LoadResult::LeftAlone;
        return outcome;
    }
    ParseResult parsed;
    if (status == ReadStatus::Read) parsed = Parse(bytes);
    if (status == ReadStatus::TooLarge || parsed.verdict != FileVerdict::Ok) {
        outcome.report.asideName = SetAside();
        outcome.report.result = outcome.report.asideName.empty() ? LoadResult::LeftAlone : LoadResult::SetAside;
        leaveFileAlone_ = outcome.report.asideName.empty();
        return outcome;
    }
    outcome.saved = parsed.saved;
    document_ = std::move(parsed.document);
    // A save of what was read changes nothing the file says, so it need not
    // touch the file.
    lastText_ = Serialize(outcome.saved, document_);
    return outcome;
}

std::string SettingsStore::SetAside() const {
    const std::string path = win32::Narrow(path_);
    const std::string folder = FolderOf(path);
    const std::string fileName = FileNameOf(path);
    // Another Quib may take the same name meanwhile: never over its file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const SetAsidePlan plan = PlanSetAside(fileName, FileNamesIn(win32::Widen(folder)));
        if (::MoveFileExW(path_.c_str(), win32::Widen(JoinPath(folder, plan.name)).c_str(), MOVEFILE_WRITE_THROUGH)) {
            for (const std::string& old : plan.drop) ::DeleteFileW(win32::Widen(JoinPath(folder, old)).c_str());
            return plan.name;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
    }
    return {};
}

WriteResult SettingsStore::Save(const SavedSettings& saved) {
    if (leaveFileAlone_) return WriteResult::NotWritten;
    std::string text = Serialize(saved, document_);
    if (text == lastText_) return WriteResult::Written;
    if (!Write(text)) return WriteResult::Failed;
    lastText_ = std::move(text);
    return WriteResult::Written;
}

bool SettingsStore::Write(const std::string& text) const {
    if (!location_.folderToCreate.empty()) MakeFolder(win32::Widen(FolderOf(win32::Narrow(path_))));

    const std::wstring temporary = win32::Widen(TemporaryPath(win32::Narrow(path_)));
    win32::UniqueKernelHandle file = OwnFile(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    // On disk before the rename, or a power cut could leave the new name on
    // a file whose bytes never arrived.
    const bool complete =
        ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size() && ::FlushFileBuffers(file.get());
    file.reset();
    if (complete &&
        ::MoveFileExW(temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    ::DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace quib::settings
