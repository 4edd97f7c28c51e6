#pragma once
// Leftovers of an interrupted career creation in the save folder.

// Deletes the save folder's Save/NewSaveFile.db, its journal files and
// Save/NewSaveFile.bak when present. Returns 0.
int DeleteAbandonedSaveFile();
