#pragma once

/// The gold of a win, from the moment that the level is won until the win popup pays it, a moment
/// after it opens, for the top bar to count it in. Every save holds it meanwhile, as it holds the
/// level that the win has raised: a game that ends before the payment keeps both.
namespace lunora::match3::WinGold {

/// Owes `gold` more, for as long as the running level lasts.
void Owe(int gold);

/// Gives what is owed, and owes nothing more.
int Take();

}  // namespace lunora::match3::WinGold
