// Start-up and shutdown of the report library, its own texts, and
// RegistryHelper, the settings access the report view reads and writes the
// browser's page-setup values through.
#pragma once
#include <map>
#include <string>

namespace zud {

// Reasons the library entry is called with, numbered as the platform's.
enum LibraryReason : unsigned long {
    LIBRARY_DETACH = 0,
    LIBRARY_ATTACH = 1,
    LIBRARY_THREAD_ATTACH = 2,
    LIBRARY_THREAD_DETACH = 3,
};

// The library's entry: on attach it registers its texts with the program's
// resources (the load fails, 0, when that fails); on detach it removes them.
// Every call otherwise gives 1.
int ZudovedadLibMain(unsigned long reason);

// The library's own numbered texts (57605, 57606) in the program's language
// in force.
std::string LibraryString(unsigned id);
// Dialog bar template 102 of the report frame: control id -> text, in the
// program's language in force.
const std::map<unsigned, std::string>& DialogBarTemplate();

}  // namespace zud

// Settings under a company and application name: with a company name, the
// keys software\<company>\<application>\<section> of the settings store in
// force; with an empty company name, the sections of the profile file
// named by the application.
class RegistryHelper {
public:
    RegistryHelper(const char* company, const char* application);
    virtual ~RegistryHelper() = default;

    // The entry's text; the default when the key cannot be opened or the
    // entry is missing.
    std::string GetProfileString(const char* section, const char* entry, const char* def);
    // 1 when stored.  A null value deletes the entry; a null entry deletes
    // the section.
    int WriteProfileString(const char* section, const char* entry, const char* value);
    int GetProfileInt(const char* section, const char* entry, int def);
    int WriteProfileInt(const char* section, const char* entry, int value);
    // "imperial" when the user's measurement setting is 1, else "metric".
    static std::string GetMeasurementSystem();

private:
    std::string Key(const char* section) const;
    std::string m_strApp, m_strCompany;
};
