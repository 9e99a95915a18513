// The wizard answers reader.  Properties: a text refused says why (a text of
// the language files, never a placeholder for a missing one) and leaves the
// wizard's answers cleared; a text read gives the same answers read again.
#include "common.h"
#include "qor/quickentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The refusals' texts: the core booted once.
    static const bool booted = fuzz::boot() != 0;
    FUZZ_CHECK(booted);
    const std::string text(reinterpret_cast<const char*>(data), size);
    qor::WIZARD.IWIZARD(1) = 77;
    const qor::WizardAnswers a = qor::read_wizard_answers(text);
    const std::string got = fuzz::bytes_of(qor::WIZARD);
    if (!a.error.empty()) {
        FUZZ_CHECK(a.error.find("not found") == std::string::npos);
        FUZZ_CHECK(got == std::string(sizeof qor::WIZARD, '\0'));
        return 0;
    }
    const qor::WizardAnswers b = qor::read_wizard_answers(text);
    FUZZ_CHECK(b.error.empty() && b.key == a.key && b.number == a.number);
    FUZZ_CHECK(fuzz::bytes_of(qor::WIZARD) == got);
    return 0;
}
