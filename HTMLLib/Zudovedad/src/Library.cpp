#include "rt/std_common.h"

#include "zudovedad/Library.h"

#include <cstdlib>

#include "docview/resources.h"
#include "docview/settings.h"
#include "docview/trace.h"

namespace zud {
namespace {

const char* kModule = "ZUDOVEDAD";

// The library's texts, English and French.
const dv::StringTable& strings(dv::Language lang) {
    static const dv::StringTable en{
        {57605, "HTML Page Print Settings"},
        {57606, "Reports are still printing.  Click OK to discard queued print jobs and close window."},
    };
    static const dv::StringTable fr{
        {57605, "Paramètres d'impression de la page HTML"},
        {57606,
         "Des rapports sont encore en cours d'impression.  Cliquez sur OK pour annuler les impressions en "
         "attente et fermer la fenêtre."},
    };
    return lang == dv::French ? fr : en;
}

}  // namespace

int ZudovedadLibMain(unsigned long reason) {
    if (reason == LIBRARY_ATTACH) {
        dv::trace("ZUDOVEDAD.DLL Initializing!\n");
        if (!dv::register_strings(kModule, dv::English, strings(dv::English)) ||
            !dv::register_strings(kModule, dv::French, strings(dv::French)))
            return 0;
    } else if (reason == LIBRARY_DETACH) {
        dv::trace("ZUDOVEDAD.DLL Terminating!\n");
        dv::unregister_strings(kModule);
    }
    return 1;
}

std::string LibraryString(unsigned id) {
    const auto& t = strings(dv::language());
    auto it = t.find(id);
    return it == t.end() ? std::string() : it->second;
}

const std::map<unsigned, std::string>& DialogBarTemplate() {
    static const std::map<unsigned, std::string> en{
        {1001, "<< Prev"}, {1000, "Next >>"}, {1003, "Top"},   {1005, "Last"},
        {1011, "Goto ->"}, {1012, ""},        {1007, ""},      {1013, ""},
        {1014, ""},        {1006, "Print"},   {1020, "Current form"},
        {1021, "All forms"}, {1022, "Form range:"}, {1004, ""}, {1010, ""},
    };
    static const std::map<unsigned, std::string> fr{
        {1001, "<< Préc"}, {1000, "Suivant >>"}, {1003, "Haut"}, {1005, "Dernier"},
        {1011, "Allez á ->"}, {1012, ""},        {1007, ""},     {1013, ""},
        {1014, ""},        {1006, "Imprimer"},   {1020, "Présente formule"},
        {1021, "Toutes les formules"}, {1022, ""}, {1004, ""},  {1010, ""},
    };
    return dv::language() == dv::French ? fr : en;
}

}  // namespace zud

RegistryHelper::RegistryHelper(const char* company, const char* application)
    : m_strApp(application ? application : ""), m_strCompany(company ? company : "") {}

std::string RegistryHelper::Key(const char* section) const {
    return "software\\" + m_strCompany + "\\" + m_strApp + "\\" + (section ? section : "");
}

std::string RegistryHelper::GetProfileString(const char* section, const char* entry, const char* def) {
    const std::string fallback = def ? def : "";
    if (!entry) return fallback;
    if (m_strCompany.empty()) {
        dv::ProfileFileSettings file(m_strApp);
        auto v = file.get(section ? section : "", entry);
        if (!v) return fallback;
        return v->size() > 4095 ? v->substr(0, 4095) : *v;
    }
    dv::SettingsStore& s = dv::settings();
    if (!s.open_key(Key(section), true)) return fallback;
    auto v = s.get(Key(section), entry);
    return v ? *v : fallback;
}

int RegistryHelper::WriteProfileString(const char* section, const char* entry, const char* value) {
    if (m_strCompany.empty()) {
        if (m_strApp.empty()) return 0;
        dv::ProfileFileSettings file(m_strApp);
        const std::string sec = section ? section : "";
        if (!entry) return file.erase_key(sec) ? 1 : 0;
        if (!value) return file.erase_value(sec, entry) ? 1 : 0;
        return file.set(sec, entry, value) ? 1 : 0;
    }
    dv::SettingsStore& s = dv::settings();
    if (!entry) {
        // The section's key is deleted from the application key.
        if (!s.open_key("software\\" + m_strCompany + "\\" + m_strApp, true)) return 0;
        return s.erase_key(Key(section)) ? 1 : 0;
    }
    if (!s.open_key(Key(section), true)) return 0;
    if (!value) return s.erase_value(Key(section), entry) ? 1 : 0;
    return s.set(Key(section), entry, value) ? 1 : 0;
}

int RegistryHelper::GetProfileInt(const char* section, const char* entry, int def) {
    std::string v = GetProfileString(section, entry, "");
    if (v.empty()) return def;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    return end == v.c_str() ? def : static_cast<int>(n);
}

int RegistryHelper::WriteProfileInt(const char* section, const char* entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value).c_str());
}

std::string RegistryHelper::GetMeasurementSystem() {
    auto v = dv::settings().get("Control Panel\\International", "iMeasure");
    return v && *v == "1" ? "imperial" : "metric";
}
