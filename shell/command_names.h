// The names under which the handlers, procedures and dialogs of the window
// folders meet in the shell registry (shell/shell_registry.h): each spelled
// once, here. A menu item "<name>" runs the command "<name>_Click"; the
// toolbar's buttons run the menu items of their table
// (shell/toolbar_commands.cpp). A test runs the program's wiring and checks
// that every menu item, toolbar button and name here reaches its handler and
// every dialog name its dialog.
#pragma once

namespace zorvak {

namespace command_name {

// The main window's own: the File, Edit, Option > Font and Help commands, the
// recent files (indexed) and the toolbar (keyed by the button's key).
inline constexpr char mnuFileComNew_Click[] = "mnuFileComNew_Click";
// The text, not the identifier, is what has to match at run time: menu item "mnuFileComOpen" plus
// "_Click" gives exactly this string. Changing a text without the menu item's name still compiles
// and only breaks the link when the command is looked up.
inline constexpr char mnuFileComOpen_Click[] = "mnuFileComOpen_Click";
inline constexpr char mnuFileComSave_Click[] = "mnuFileComSave_Click";
// Begins with the whole of "mnuFileComSave", the menu item of the line before, so names have to be
// compared in full and not by their beginning.
inline constexpr char mnuFileComSaveAs_Click[] = "mnuFileComSaveAs_Click";
inline constexpr char mnuFileComImport_Click[] = "mnuFileComImport_Click";
inline constexpr char mnuFileComExport_Click[] = "mnuFileComExport_Click";
// One command for all the child windows: the database and analysis windows print through
// DataPrinting, the CAD and graphic windows through PicturePrinting.
inline constexpr char mnuFileComPrint_Click[] = "mnuFileComPrint_Click";
inline constexpr char mnuFileComExit_Click[] = "mnuFileComExit_Click";
inline constexpr char mnuEditComCut_Click[] = "mnuEditComCut_Click";
inline constexpr char mnuEditComCopy_Click[] = "mnuEditComCopy_Click";
inline constexpr char mnuEditComPaste_Click[] = "mnuEditComPaste_Click";
inline constexpr char mnuEditComPasteIns_Click[] = "mnuEditComPasteIns_Click";
// Differs from mnuEditComInserts_Click in one character, the "1" against the "s" before "_Click";
// mnuEditComDel1_Click and mnuEditComDels_Click form the same kind of pair. Swapping the two of a
// pair compiles, since all these constants have the same kind of type.
inline constexpr char mnuEditComInsert1_Click[] = "mnuEditComInsert1_Click";
inline constexpr char mnuEditComDel1_Click[] = "mnuEditComDel1_Click";
inline constexpr char mnuEditComInserts_Click[] = "mnuEditComInserts_Click";
inline constexpr char mnuEditComDels_Click[] = "mnuEditComDels_Click";
inline constexpr char mnuOptionComFont_Click[] = "mnuOptionComFont_Click";
inline constexpr char mnuHelpComZOR_Click[] = "mnuHelpComZOR_Click";
inline constexpr char mnuHelpComAbout_Click[] = "mnuHelpComAbout_Click";
// One name serves the whole list of recent files. The index that goes with the call tells the
// entries apart, so a longer list needs no further names here.
inline constexpr char mnuFileComPrefile_Click[] = "mnuFileComPrefile_Click";
// Does not end in "_Click", so no menu item can lead here by the naming rule. The button's key
// selects the entry, and the button then runs menu items, which end in the "_Click" names.
inline constexpr char tlbZORVAK_ButtonClick[] = "tlbZORVAK_ButtonClick";

// The database folder's: the Database menu, and the refill of its tables.
inline constexpr char Show_All_Data[] = "Show_All_Data";
inline constexpr char mnuDataComCheck_Click[] = "mnuDataComCheck_Click";
inline constexpr char mnuDataComAssc_Click[] = "mnuDataComAssc_Click";
inline constexpr char mnuDataComView_Click[] = "mnuDataComView_Click";
inline constexpr char mnuDataComFind_Click[] = "mnuDataComFind_Click";
inline constexpr char mnuDataComGraph_Click[] = "mnuDataComGraph_Click";
// From here to the end of this group the names lack the "Com" of the ones before. The rule only
// appends "_Click", so the menu item must be named "mnuDataCalc"; "mnuDataComCalc" would give a
// text that is not in this list.
inline constexpr char mnuDataCalc_Click[] = "mnuDataCalc_Click";
inline constexpr char mnuDataWend_Click[] = "mnuDataWend_Click";
inline constexpr char mnuDataKind_Click[] = "mnuDataKind_Click";
inline constexpr char mnuDataShape_Click[] = "mnuDataShape_Click";
inline constexpr char mnuDataOption_Click[] = "mnuDataOption_Click";
inline constexpr char mnuDataReset_Click[] = "mnuDataReset_Click";

// The analysis folder's: the Analysis menu and the buttons of its window
// (Com_Calc_Season_Click indexed).
inline constexpr char mnuAnalysisComDisp_Click[] = "mnuAnalysisComDisp_Click";
inline constexpr char mnuAnalysisComFind_Click[] = "mnuAnalysisComFind_Click";
inline constexpr char mnuAnalysisComPress_Click[] = "mnuAnalysisComPress_Click";
inline constexpr char mnuAnalysisComAnnual_Click[] = "mnuAnalysisComAnnual_Click";
inline constexpr char mnuAnalysisComMonthly_Click[] = "mnuAnalysisComMonthly_Click";
// The name has an underscore of its own. Only the final "_Click" is the suffix: taking it off
// gives the menu item "mnuAnalysisComSetConst_Temp", while cutting at the first underscore would
// give "mnuAnalysisComSetConst", which is a different name.
inline constexpr char mnuAnalysisComSetConst_Temp_Click[] = "mnuAnalysisComSetConst_Temp_Click";
inline constexpr char mnuAnalysisComDiagram_Click[] = "mnuAnalysisComDiagram_Click";
inline constexpr char mnuAnalysisComGraph_Click[] = "mnuAnalysisComGraph_Click";
inline constexpr char mnuAnalysisComLeng_Click[] = "mnuAnalysisComLeng_Click";
inline constexpr char mnuAnalysisComSwitch_Click[] = "mnuAnalysisComSwitch_Click";
inline constexpr char mnuAnalysisComPara_Click[] = "mnuAnalysisComPara_Click";
// From here on the names belong to buttons in the analysis window, not to menu items. They start
// with "Com_" instead of "mnu" but keep the "_Click" ending.
inline constexpr char Com_Calc_Flow_Click[] = "Com_Calc_Flow_Click";
inline constexpr char Com_Calc_Annu_Click[] = "Com_Calc_Annu_Click";
// A single name for several buttons; the index passed along says which one was pressed.
inline constexpr char Com_Calc_Season_Click[] = "Com_Calc_Season_Click";
inline constexpr char Com_Set_Temp_Click[] = "Com_Set_Temp_Click";
inline constexpr char Com_EditPara_Click[] = "Com_EditPara_Click";

// The CAD folder's: the CAD menu, the emptying, rebuilding and redrawing of
// its picture, and the generation of its positions.
inline constexpr char Empty_CAD_Lists[] = "Empty_CAD_Lists";
// Like its neighbours down to Show_CAD_Results, a procedure name without "_Click": it is run by
// asking for this exact text, and the menu rule cannot produce it.
inline constexpr char Make_CAD_Lists[] = "Make_CAD_Lists";
inline constexpr char Generate_CAD_Data[] = "Generate_CAD_Data";
inline constexpr char Show_CAD[] = "Show_CAD";
// Starts with the full text of Show_CAD, so a lookup by prefix would confuse the two.
inline constexpr char Show_CAD_Results[] = "Show_CAD_Results";
// The endings Clear, In, Out, Attach, Area, View, Color and Save also occur in the Graphic menu
// below. Only "mnuCAD" against "mnuGraph" separates the two commands, so a line copied between the
// folders needs its prefix changed.
inline constexpr char mnuCADComClear_Click[] = "mnuCADComClear_Click";
inline constexpr char mnuCADComIn_Click[] = "mnuCADComIn_Click";
inline constexpr char mnuCADComOut_Click[] = "mnuCADComOut_Click";
inline constexpr char mnuCADComAttach_Click[] = "mnuCADComAttach_Click";
inline constexpr char mnuCADComArea_Click[] = "mnuCADComArea_Click";
inline constexpr char mnuCADComView_Click[] = "mnuCADComView_Click";
inline constexpr char mnuCADComColor_Click[] = "mnuCADComColor_Click";
// The one name of the CAD menu without "Com"; its menu item is "mnuCADAirway_Info".
inline constexpr char mnuCADAirway_Info_Click[] = "mnuCADAirway_Info_Click";
inline constexpr char mnuCADComSave_Click[] = "mnuCADComSave_Click";
inline constexpr char mnuCADComMove_Click[] = "mnuCADComMove_Click";
inline constexpr char mnuCADComDel_Click[] = "mnuCADComDel_Click";
// The menu command only. The dialog of a similar name has its own constant,
// dialog_name::DlgRenum_Node, and the two texts are not interchangeable.
inline constexpr char mnuCADComRenum_Node_Click[] = "mnuCADComRenum_Node_Click";
inline constexpr char mnuCADComFrm_Click[] = "mnuCADComFrm_Click";

// The graphic folder's: the Graphic menu, the rolling timer, and the emptying
// and redrawing of its picture (GL_View.Paint repaints the 3D view).
inline constexpr char Empty_Graph_Lists[] = "Empty_Graph_Lists";
inline constexpr char Show_Graphic[] = "Show_Graphic";
// The one constant here whose text differs from its identifier: the text has a dot, which a C++
// identifier cannot hold. A handler installed under "GL_View_Paint" would not be found by this
// name, so use the constant and do not retype it.
inline constexpr char GL_View_Paint[] = "GL_View.Paint";
inline constexpr char Show_Graph_Results[] = "Show_Graph_Results";
inline constexpr char Show_Graph_Picture[] = "Show_Graph_Picture";
// This name and the next have no "Com", unlike the rest of the Graphic menu, so their menu items
// are "mnuGraphDim" and "mnuGraphNode_Info".
inline constexpr char mnuGraphDim_Click[] = "mnuGraphDim_Click";
inline constexpr char mnuGraphNode_Info_Click[] = "mnuGraphNode_Info_Click";
inline constexpr char mnuGraphComClear_Click[] = "mnuGraphComClear_Click";
inline constexpr char mnuGraphComIn_Click[] = "mnuGraphComIn_Click";
inline constexpr char mnuGraphComOut_Click[] = "mnuGraphComOut_Click";
inline constexpr char mnuGraphComAttach_Click[] = "mnuGraphComAttach_Click";
inline constexpr char mnuGraphComArea_Click[] = "mnuGraphComArea_Click";
inline constexpr char mnuGraphComView_Click[] = "mnuGraphComView_Click";
inline constexpr char mnuGraphComColor_Click[] = "mnuGraphComColor_Click";
inline constexpr char mnuGraphComSave_Click[] = "mnuGraphComSave_Click";
inline constexpr char mnuGraphComCamera_Click[] = "mnuGraphComCamera_Click";
inline constexpr char mnuGraphComTemp_Click[] = "mnuGraphComTemp_Click";
inline constexpr char mnuGraphComPara_Click[] = "mnuGraphComPara_Click";
inline constexpr char mnuGraphComLvl_Click[] = "mnuGraphComLvl_Click";
inline constexpr char mnuGraphComCreate_Click[] = "mnuGraphComCreate_Click";
inline constexpr char mnuGraphComRoll_Click[] = "mnuGraphComRoll_Click";
// Ends in "_Timer", so it stands outside the menu rule; the rolling timer asks for it by this
// text.
inline constexpr char tmrRolling_Timer[] = "tmrRolling_Timer";

// Every name above.
inline constexpr const char* kAll[] = {
    mnuFileComNew_Click,
    mnuFileComOpen_Click,
    mnuFileComSave_Click,
    mnuFileComSaveAs_Click,
    mnuFileComImport_Click,
    mnuFileComExport_Click,
    mnuFileComPrint_Click,
    mnuFileComExit_Click,
    mnuEditComCut_Click,
    mnuEditComCopy_Click,
    mnuEditComPaste_Click,
    mnuEditComPasteIns_Click,
    mnuEditComInsert1_Click,
    mnuEditComDel1_Click,
    mnuEditComInserts_Click,
    mnuEditComDels_Click,
    mnuOptionComFont_Click,
    mnuHelpComZOR_Click,
    mnuHelpComAbout_Click,
    mnuFileComPrefile_Click,
    tlbZORVAK_ButtonClick,
    Show_All_Data,
    mnuDataComCheck_Click,
    mnuDataComAssc_Click,
    mnuDataComView_Click,
    mnuDataComFind_Click,
    mnuDataComGraph_Click,
    mnuDataCalc_Click,
    mnuDataWend_Click,
    mnuDataKind_Click,
    mnuDataShape_Click,
    mnuDataOption_Click,
    mnuDataReset_Click,
    mnuAnalysisComDisp_Click,
    mnuAnalysisComFind_Click,
    mnuAnalysisComPress_Click,
    mnuAnalysisComAnnual_Click,
    mnuAnalysisComMonthly_Click,
    mnuAnalysisComSetConst_Temp_Click,
    mnuAnalysisComDiagram_Click,
    mnuAnalysisComGraph_Click,
    mnuAnalysisComLeng_Click,
    mnuAnalysisComSwitch_Click,
    mnuAnalysisComPara_Click,
    Com_Calc_Flow_Click,
    Com_Calc_Annu_Click,
    Com_Calc_Season_Click,
    Com_Set_Temp_Click,
    Com_EditPara_Click,
    Empty_CAD_Lists,
    Make_CAD_Lists,
    Generate_CAD_Data,
    Show_CAD,
    Show_CAD_Results,
    mnuCADComClear_Click,
    mnuCADComIn_Click,
    mnuCADComOut_Click,
    mnuCADComAttach_Click,
    mnuCADComArea_Click,
    mnuCADComView_Click,
    mnuCADComColor_Click,
    mnuCADAirway_Info_Click,
    mnuCADComSave_Click,
    mnuCADComMove_Click,
    mnuCADComDel_Click,
    mnuCADComRenum_Node_Click,
    mnuCADComFrm_Click,
    Empty_Graph_Lists,
    Show_Graphic,
    GL_View_Paint,
    Show_Graph_Results,
    Show_Graph_Picture,
    mnuGraphDim_Click,
    mnuGraphNode_Info_Click,
    mnuGraphComClear_Click,
    mnuGraphComIn_Click,
    mnuGraphComOut_Click,
    mnuGraphComAttach_Click,
    mnuGraphComArea_Click,
    mnuGraphComView_Click,
    mnuGraphComColor_Click,
    mnuGraphComSave_Click,
    mnuGraphComCamera_Click,
    mnuGraphComTemp_Click,
    mnuGraphComPara_Click,
    mnuGraphComLvl_Click,
    mnuGraphComCreate_Click,
    mnuGraphComRoll_Click,
    tmrRolling_Timer,
};

}  // namespace command_name

// The dialogs the shell and the other folders reach by their class name.
namespace dialog_name {

// The dialogs are asked for by text, so a caller needs no header of the folder that owns them. The
// note at the end of each line names that folder, and its wiring must use the same text.
inline constexpr char DlgSlct[] = "DlgSlct";              // database
// One letter away from DlgGPara, which belongs to the graphic folder. A mix-up compiles and asks
// for the other dialog.
inline constexpr char DlgCPara[] = "DlgCPara";            // analysis
// Belongs to the analysis folder, although the name suggests the graphic one.
inline constexpr char DlgGraph[] = "DlgGraph";            // analysis
inline constexpr char DlgRenum_Node[] = "DlgRenum_Node";  // cad
inline constexpr char DlgCamera[] = "DlgCamera";          // graphic
inline constexpr char DlgColor[] = "DlgColor";            // graphic
inline constexpr char DlgLevel[] = "DlgLevel";            // graphic
inline constexpr char DlgIndex[] = "DlgIndex";            // graphic
inline constexpr char DlgGPara[] = "DlgGPara";            // graphic

// Can share the name kAll with the command list because each sits in its own namespace. The
// compiler counts the entries, but a new constant above does not enter the list by itself: it must
// be added here too, or a loop over the list passes it by.
inline constexpr const char* kAll[] = {DlgSlct,  DlgCPara, DlgGraph, DlgRenum_Node, DlgCamera,
                                       DlgColor, DlgLevel, DlgIndex, DlgGPara};

}  // namespace dialog_name

}  // namespace zorvak
