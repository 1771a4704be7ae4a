#pragma once
// Registers the folder setup's pictures under ":/folders/" (safe to call more than once).
void InitFoldersResources();
