#pragma once
// The scenario families of the line bench, each printing its Markdown table.
// cleanTransfers runs first: the others are set against what it measured.

namespace tarvel::bench {

class Runner;

// Send, verified read, one-pass read and the reference reader on a clean line.
void cleanTransfers(Runner& runner);
// The verified read with damaged answer bytes and with one byte lost.
void verifiedReads(Runner& runner);
// The send with damaged echoes, and the chance of a failed send at each rate.
void sendRecovery(Runner& runner);
// A stray byte, a silence and a dropped line, in both transfers.
void lineFaults(Runner& runner);
// Reads and verified sends under each noise model at 0.1 % to 2 %, the uneven
// ones at 1 % and 3 %.
void noiseRows(Runner& runner);
// Every goal with its figure and verdict.
void targets(const Runner& runner);

} // namespace tarvel::bench
