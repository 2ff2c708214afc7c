/*
 * Hands the book menu's screen, panel, label and button types to Types::Add in two batches, so
 * that one call to RegisterBooksTypes covers them all.
 */
#include "ui/menu/books/types.h"

#include "engine/scene/template.h"
#include "ui/menu/books/book_rewards.h"
#include "ui/menu/books/book_usage_panel.h"
#include "ui/menu/books/owned_books_screen.h"

namespace dravelund {

void RegisterBooksTypes() {
    Types::Add<OwnedBooksScreen, OwnedBookSlot, OwnedBookCounter, BookUsagePanel, BookThoughtRewardView>();
    Types::Add<BookTextRewardsGroup, BookRewardLabel, BookImageRewardsGroup, DevBookBuyListingPanel,
               DevBookBuyButton>();
}

} // namespace dravelund
