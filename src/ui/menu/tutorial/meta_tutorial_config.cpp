/*
 * Binds the settings of the guided unlocks to content fields, requiring a characters pool and a
 * soul level of at least 1.
 */
#include "ui/menu/tutorial/meta_tutorial_config.h"

#include "engine/content/fields.h"
#include "gameplay/actors/character_lists.h"
#include "meta/hero/book_data.h"

namespace dravelund {

void MetaTutorialConfig::Describe(Fields& fields) {
    fields("charactersPool", CharactersPool).Required();
    fields("booksToGive", BooksToGive);
    fields("unlockGameEventsSoulLevel", UnlockGameEventsSoulLevel).AtLeast(1);
}

} // namespace dravelund
