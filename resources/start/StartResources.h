#pragma once
// Registers the launcher's pictures under ":/start/" (safe to call more than once).
void InitStartResources();
