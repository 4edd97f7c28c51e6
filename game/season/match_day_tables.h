#pragma once
// The persons as a match day's quick squad loads see them: the columns a
// squad pick needs, of every person, read once at the start of the day.
void SetUpTempPersonTableForQuickSelect();
