#pragma once

namespace cardstead {

// Fills the round records' hook with the card engine's deal choice and the point table. The
// program does it once at start (the challenge library registers it); tests may call it again.
void InstallChallengeServices();

}  // namespace cardstead
