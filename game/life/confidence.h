#pragma once
// The user's confidence (personhealth.confidence, 0..100), capped by how
// warm his private life is.
#include <string>

// (fans + family + friends + girlfriend) / 3, clamped to 1..100.
float GetMaxConfidenceLevel();
// Adds change within 0 and the cap, stores it, refreshes its bar and returns
// the new confidence.
float UpdateConfidence(int change);
// The confidence bar's caption for a person: "Confidence 40% (Maximum 50%)"
// for the user, "Confidence 40%" for anybody else.
std::string ConfidenceBarText(int personId);
// Fills the health panel's confidence bar for a person. Returns 0.
int UpdateConfidenceProgressBar(int personId);
