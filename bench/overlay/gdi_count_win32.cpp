/*
 * Keeps a map of the GDI objects the program's own code has made and not yet deleted.
 * CountOwnGdiObjects walks the executable's import table, finds gdi32's entries by name, saves
 * each current address in a real* pointer and writes a counting wrapper in its place. Each maker's
 * wrapper calls the real function and records any non-null handle with its object type; the
 * DeleteObject and DeleteDC wrappers erase the handle before deleting. OwnGdiObjects counts the
 * map's entries, all of them or those of one type.
 */
#include "gdi_count_win32.h"

#include <cstring>
#include <map>

namespace quib::bench {
namespace {

// A map, so a handle that is made again after it was deleted is one entry, not two.
std::map<HGDIOBJ, DWORD> held;  // handle: its OBJ_* type

template <typename Handle>
Handle Made(Handle made) {
    if (made) {
        const DWORD type = ::GetObjectType(made);
        // Memory DCs are filed as OBJ_DC, so a count of OBJ_DC includes them.
        held[made] = type == OBJ_MEMDC ? OBJ_DC : type;
    }
    return made;
}

// Filled by CountOwnGdiObjects with the addresses the wrappers forward to, taken from the import
// slots they replace.
decltype(&::CreateSolidBrush) realCreateSolidBrush;
decltype(&::CreateBrushIndirect) realCreateBrushIndirect;
decltype(&::CreatePen) realCreatePen;
decltype(&::CreateFontIndirectW) realCreateFontIndirectW;
decltype(&::CreateFontW) realCreateFontW;
decltype(&::CreateCompatibleDC) realCreateCompatibleDC;
decltype(&::CreateCompatibleBitmap) realCreateCompatibleBitmap;
decltype(&::CreateBitmap) realCreateBitmap;
decltype(&::CreateDIBSection) realCreateDIBSection;
decltype(&::CreateRectRgn) realCreateRectRgn;
decltype(&::DeleteObject) realDeleteObject;
decltype(&::DeleteDC) realDeleteDC;

HBRUSH WINAPI CountedCreateSolidBrush(COLORREF c) { return Made(realCreateSolidBrush(c)); }
HBRUSH WINAPI CountedCreateBrushIndirect(const LOGBRUSH* b) { return Made(realCreateBrushIndirect(b)); }
HPEN WINAPI CountedCreatePen(int style, int width, COLORREF c) { return Made(realCreatePen(style, width, c)); }
HFONT WINAPI CountedCreateFontIndirectW(const LOGFONTW* f) { return Made(realCreateFontIndirectW(f)); }
HFONT WINAPI CountedCreateFontW(int h, int w, int e, int o, int weight, DWORD i, DWORD u, DWORD s, DWORD cs,
                                DWORD op, DWORD cp, DWORD q, DWORD pf, LPCWSTR face) {
    return Made(realCreateFontW(h, w, e, o, weight, i, u, s, cs, op, cp, q, pf, face));
}
HDC WINAPI CountedCreateCompatibleDC(HDC dc) { return Made(realCreateCompatibleDC(dc)); }
HBITMAP WINAPI CountedCreateCompatibleBitmap(HDC dc, int w, int h) { return Made(realCreateCompatibleBitmap(dc, w, h)); }
HBITMAP WINAPI CountedCreateBitmap(int w, int h, UINT planes, UINT bits, const void* data) {
    return Made(realCreateBitmap(w, h, planes, bits, data));
}
HBITMAP WINAPI CountedCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                       DWORD offset) {
    return Made(realCreateDIBSection(dc, info, usage, bits, section, offset));
}
HRGN WINAPI CountedCreateRectRgn(int l, int t, int r, int b) { return Made(realCreateRectRgn(l, t, r, b)); }
BOOL WINAPI CountedDeleteObject(HGDIOBJ o) {
    // Erased before the real call, whether or not the deletion then succeeds.
    held.erase(o);
    return realDeleteObject(o);
}
BOOL WINAPI CountedDeleteDC(HDC dc) {
    held.erase(dc);
    return realDeleteDC(dc);
}

// One redirection: the exported name to match, the wrapper to install, and where to keep the
// address it replaces.
struct StandIn {
    const char* name;
    void* counted;
    void** real;
};

// Taking counted and real as the same F makes the compiler check each wrapper's signature against
// its real pointer's before both are cast to void pointers.
template <typename F>
StandIn Entry(const char* name, F counted, F& real) {
    return {name, reinterpret_cast<void*>(counted), reinterpret_cast<void**>(&real)};
}

}  // namespace

void CountOwnGdiObjects() {
    const StandIn standIns[] = {
        Entry("CreateSolidBrush", &CountedCreateSolidBrush, realCreateSolidBrush),
        Entry("CreateBrushIndirect", &CountedCreateBrushIndirect, realCreateBrushIndirect),
        Entry("CreatePen", &CountedCreatePen, realCreatePen),
        Entry("CreateFontIndirectW", &CountedCreateFontIndirectW, realCreateFontIndirectW),
        Entry("CreateFontW", &CountedCreateFontW, realCreateFontW),
        Entry("CreateCompatibleDC", &CountedCreateCompatibleDC, realCreateCompatibleDC),
        Entry("CreateCompatibleBitmap", &CountedCreateCompatibleBitmap, realCreateCompatibleBitmap),
        Entry("CreateBitmap", &CountedCreateBitmap, realCreateBitmap),
        Entry("CreateDIBSection", &CountedCreateDIBSection, realCreateDIBSection),
        Entry("CreateRectRgn", &CountedCreateRectRgn, realCreateRectRgn),
        Entry("DeleteObject", &CountedDeleteObject, realDeleteObject),
        Entry("DeleteDC", &CountedDeleteDC, realDeleteDC),
    };
    // The executable's module handle is its load address, so the PE headers and every RVA in them
    // are read relative to it.
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The descriptor array ends at an entry whose Name is zero.
    for (auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name;
         ++dll) {
        // Only gdi32's imports are touched, matched without regard to case.
        if (::lstrcmpiA(reinterpret_cast<const char*>(base + dll->Name), "gdi32.dll") != 0) continue;
        // OriginalFirstThunk lists the imported names and FirstThunk the bound addresses; the two
        // arrays run in step and end at a zero entry.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to match, so its slot is left as it is.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            for (const StandIn& s : standIns) {
                if (std::strcmp(name, s.name) != 0) continue;
                *s.real = reinterpret_cast<void*>(slots->u1.Function);
                DWORD was = 0;
                ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &was);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(s.counted);
                ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
            }
        }
    }
}

// objectType 0 counts every held object; any other value only those whose stored type matches it.
int OwnGdiObjects(DWORD objectType) {
    int count = 0;
    for (const auto& [handle, type] : held)
        if (objectType == 0 || type == objectType) ++count;
    return count;
}

}  // namespace quib::bench
