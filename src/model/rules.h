// The two rule switches.
#pragma once

// "Continuous Movement": a run of moves of one piece counts as one step.
// "Can push other pieces": a moving piece shoves the pieces in its way along.
struct RuleFlags {
    int continuousMovement;   // 0 off, nonzero on
    int pushOthers;           // 0 off, nonzero on
};
