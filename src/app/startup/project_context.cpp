/*
 * Reads the SDK's root template from the field named tollwick, which must be set.
 */
#include "app/startup/project_context.h"

#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"

namespace dravelund {

void ProjectContext::Describe(Fields& fields) {
    fields("tollwick", _tollwick).Required();
}

} // namespace dravelund
