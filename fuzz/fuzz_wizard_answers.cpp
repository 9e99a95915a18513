// The wizard answers reader.  Properties: a text refused leaves the wizard's
// answers cleared; a text read gives the same answers read again.
#include "common.h"
#include "qor/quickentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qor::WIZARD.IWIZARD(1) = 77;
    const qor::WizardAnswers a = qor::read_wizard_answers(text);
    const std::string got = fuzz::bytes_of(qor::WIZARD);
    if (!a.error.empty()) {
        FUZZ_CHECK(got == std::string(sizeof qor::WIZARD, '\0'));
        return 0;
    }
    const qor::WizardAnswers b = qor::read_wizard_answers(text);
    FUZZ_CHECK(b.error.empty() && b.key == a.key && b.number == a.number);
    FUZZ_CHECK(fuzz::bytes_of(qor::WIZARD) == got);
    return 0;
}
