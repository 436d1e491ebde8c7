#pragma once

// Makes every top-level window without a role of its own a window for assistive tools,
// which they name a frame, rather than a plain pane; call once at start-up.
void installWindowAccessibility();
