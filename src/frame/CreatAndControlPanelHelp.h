#pragma once
// The tutorial step shared by the factory, town and village-research tutorials: their step machines, the
// scenes' pointers and the HUD's result button read and move it on. It starts again at 0 when a mission is
// started from its briefing and when the result's try-again replays it; the tutorial panels will also set it
// to 0 whenever their scene starts.

class CreatAndControlPanelHelp {
  public:
    static int countClickHelpPanel;
};
