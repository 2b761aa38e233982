#pragma once

// Hands every chapter's stage classes to the stage factory. Start-up calls it
// once; each chapter adds its registration call (registerChapter1Stages() and
// so on) here when its stages exist. Test programs may call it too.
void registerAllStages();
