#pragma once
// Lookups that find nothing: a language key without text, a gadget path that
// no layout defines, a picture, sound or model file that is not there, a
// screen without a help page. Each is reported once per kind and key, in the
// log (or on standard error while logging is off), and counted, so that a
// test can see every gap a walk through the game came across. The callers'
// fall-backs ("@key", a cube for a model, ...) still apply.
#include <string>
#include <vector>

enum class TMissingKind { LanguageKey, Gadget, File, HelpPage };

// Records the miss; a repeat of the same kind and key is not reported again.
void ReportMissingLookup(TMissingKind kind, const std::string& key);
// The distinct misses so far, of every kind or of one.
int MissingLookupCount();
int MissingLookupCount(TMissingKind kind);
// The misses in the order they came, as "<kind>: <key>" ("language key",
// "gadget", "file", "help page").
std::vector<std::string> MissingLookups();
// Forgets them (tests).
void ClearMissingLookups();
