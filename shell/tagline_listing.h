#pragma once
// A developer's look at the tagline database: every row of the documents copy of
// "taglines.sqlite" as one magenta line "Title: Tagline" on the screen, in the table's own
// order, 30 units apart from y 30 down, in no group and without scrolling (past 15 rows the
// lines run off the bottom). Nothing in the game runs it, start-up included; run it once
// start-up has made the documents copy. The connection stays open for the rest of the run
// and closes on "applicationExit".
#include "shell/app.h"

namespace pellorim {

void listTaglines(App& app);

}  // namespace pellorim
