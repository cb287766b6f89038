/*
 * Parses the injected table once in init() and then looks texts up by the current language code.
 * That code starts as the table's first one and changes only to codes from the table.
 */
#include "escape/models/locale/LocaleModel.h"

namespace escape {

void LocaleModel::init() {
    table = TextTable::parse(*csv, excluded.value().toTexts());
    // Checked before front(), which needs at least one code.
    if (table.codes.empty())
        throw Error("The text table has no locale that is not excluded");
    currentCode = table.codes.front();
}

// The pointer leads into the table, so it must not be used after dispose().
const LocaleMap* LocaleModel::getLocaleMapByCode(const std::string& code) const {
    const auto found = table.textsByCode.find(code);
    return found == table.textsByCode.end() ? nullptr : &found->second;
}

std::string LocaleModel::get(const std::string& key) const {
    // An empty text counts as missing and is logged too.
    if (const LocaleMap* texts = getLocaleMapByCode(currentCode))
        if (const auto found = texts->find(key); found != texts->end() && !found->second.empty())
            return found->second;
    logd("WARNING: missing locale key: " + key);
    return {};
}

void LocaleModel::switchLocale() {
    const auto& codes = table.codes;
    // With codes en and de, en moves to de and de wraps round to en.
    if (const auto current = ranges::find(codes, currentCode); current != codes.end())
        currentCode = current + 1 == codes.end() ? codes.front() : *(current + 1);
    bubbleMessage(LocaleModelMessage::LOCALE_CHANGED);
}

void LocaleModel::setCurrentLocaleCode(const std::string& code) {
    if (getLocaleMapByCode(code))
        change(currentCode, code, LocaleModelMessage::LOCALE_CHANGED);
    else
        logd("Warning: invalid locale code: " + code);
}

void LocaleModel::dispose() {
    table = {};
    AbstractModel::dispose();
}

} // namespace escape
