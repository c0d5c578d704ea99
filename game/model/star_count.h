#pragma once
// The player's star count stays within 0..DataGame::kMaxCount wherever it changes: the save reader
// refuses a count above it, so a payout past it would write a save that the next start sets aside.
namespace quorp {

// `stars` changed by `change` (a payout above 0, a price below), held within 0..DataGame::kMaxCount.
int AddStars(int stars, int change);

}  // namespace quorp
