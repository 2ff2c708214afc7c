/*
 * Binds a disease's icon, name and description to content fields, and requires all three to be
 * set.
 */
#include "meta/diseases/disease_view_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void DiseaseViewData::Describe(Fields& fields) {
    fields("icon", Icon).Required();
    fields("nameLocalizationKey", NameLocalizationKey).Required();
    fields("descriptionLocalizationKey", DescriptionLocalizationKey).Required();
}

} // namespace dravelund
