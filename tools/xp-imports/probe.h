/* The Windows headers that check-xp-imports compiles its probe against: every function that a
 * program of the suite may import from a system DLL must be declared by one of them. The check
 * sets _WIN32_WINNT, WINVER, NTDDI_VERSION and _WIN32_IE to the Windows XP of each architecture
 * before this file. */
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <imm.h>
#include <mmsystem.h>
#include <objbase.h>
#include <ole2.h>
#include <oleauto.h>
#include <psapi.h>
#include <richedit.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <uxtheme.h>
#include <winver.h>
