/*
 * Saves and restores the social settings through one table of keys and fields, so that both
 * directions agree on the keys. A value added to the table is covered by snapshot and setSnapshot
 * alike.
 */
#include "escape/models/config/social/SocialConfigModel.h"

namespace escape {

// The model is const when called from snapshot and mutable from setSnapshot, so one template
// serves both.
void SocialConfigModel::forEachValue(auto& model, auto visit) {
    visit("vkGroupURL", model.vkGroupURL_);
    visit("fbGroupURL", model.fbGroupURL_);
    visit("vkEnabled", model.vkEnabled_);
    visit("fbEnabled", model.fbEnabled_);
    visit("vkPageURL", model.vkPageURL_);
    visit("fbPageURL", model.fbPageURL_);
    visit("marketURL", model.marketURL_);
    visit("showVkBtnOnLevelComplete", model.vkOnLevelComplete_);
    visit("showFbBtnOnLevelComplete", model.fbOnLevelComplete_);
}

Value SocialConfigModel::snapshot() const {
    Record record;
    forEachValue(*this, [&](const char* key, const AutowiredField& field) { record.set(key, field.value()); });
    return record;
}

IAppObjectModel& SocialConfigModel::setSnapshot(const Value& record) {
    // Every field is assigned from the record, even one whose key the record lacks.
    forEachValue(*this, [&](const char* key, AutowiredField& field) { field.assign(record[key]); });
    return *this;
}

} // namespace escape
