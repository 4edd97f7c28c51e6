#pragma once
// The narrow temporary copy of the persons that target searches and squad
// fillers read instead of the wide person table.

// Drops and re-makes temp table tempperson (only simulated persons when
// simulatedOnly is 1), with indexes on club and global rank. Returns 0.
int SetUpTempPersonTable(int simulatedOnly = 1);

bool TempPersonTableExists();
