#pragma once

// Field marker for editors: shown, never edited.
struct ReadOnlyAttribute {};
