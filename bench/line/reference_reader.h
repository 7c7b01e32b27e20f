#pragma once
// The least a reader can do: wake the dialer, then acknowledge every 18 bytes
// the moment they are there, with blocking reads and nothing else. Its
// turnaround is what the pseudo-terminal and the scheduler cost by themselves.
// The bench runs it as `tarvel-line-bench --reference-reader DEVICE`.

namespace tarvel::bench {

// 0 when the read went through, 1 otherwise.
int referenceReader(const char* device);

} // namespace tarvel::bench
