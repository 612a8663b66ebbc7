#pragma once

/// A player is of one environment, and a record is of the player of the environment where it was
/// last read or sent. A preference keeps that environment across runs.
namespace lunora::online::RecordEnvironment {

/// The record is now of the player of the environment in use.
void Note();

/// A record that knows no environment has been played where the game plays by default.
bool IsInUse();

/// Selects the environment that the record is of.
void Select();

}  // namespace lunora::online::RecordEnvironment
