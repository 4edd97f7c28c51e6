#pragma once
// Debug mode: every club's or every national team's squad, as its team would
// be picked, written to a comma-separated file in the save folder
// ("Squads.csv", "IntSquads.csv"; ISO-8859-1, lines ending CR LF), with the
// progress shown through the season loop's progress display. Return 0.
int ListSquads();
int ListNationalSquads();
