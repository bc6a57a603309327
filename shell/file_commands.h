// The File menu of the main window: New, Open, Save, Save As, the recent
// files, Print and Exit (file_commands.cpp), Import and Export
// (import_export_commands.cpp). The handlers are ZORVAK60 members; this
// header holds what they share.
//
// The current data file. The program remembers which file the network in
// memory belongs to, so that Save writes there and nowhere else: the version
// 6 file last opened or saved, or the index file of the data set last
// imported. Save writes only to a version 6 file; with none it runs Save As.
//
// Reading a file never leaves a half-read network behind: a file is read into
// a copy of the network, cleared as before any read, and only a read that
// succeeded unloads the child windows and makes the copy the application's
// network. A failed read leaves the network, the current data file, the
// recent files and the child windows as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/network/network.h"

namespace zorvak {

class CommonDialog;

struct CurrentDataFile {
  std::string path;          // empty: the data came from no file (start-up, New)
  std::int16_t version = 0;  // 6 a version 6 file, 4 or 5 a data set's index file, 0 none
  // The network as last read or saved, with the view values its windows have
  // derived since (shell/unsaved_changes.h); none before start-up took it.
  std::shared_ptr<Network> saved_network = nullptr;
};

// The application's current data file.
CurrentDataFile& current_data_file();

// The folder of the data file last opened, saved, imported or exported
// (ending in '/'), where the save boxes start; empty before the first. New
// keeps it: it is where the user keeps the files, whatever is in memory.
std::string& last_data_folder();
// Makes the folder of `path` the last data folder.
void remember_data_folder(const std::string& path);

// Whether the name is a regular file that may be read. Shows no message.
bool File_Exist(const std::string& Name);

// Whether a path names the index file of a version 4/5 data set (".zvk", in
// any letter case).
bool is_index_file(const std::string& path);

// The name a save box starts with: the mine name's first 8 characters,
// blanks trimmed from both ends, followed by `extension` (".azv", ".zvk",
// ".bmp"). The mine name is Windows-1252 text; the file name is UTF-8, as
// every path. A '/' (or a zero byte) of the mine name becomes '_', so the
// name stays in the box's folder.
std::string preset_file_name(const Network& net, const char* extension);

// The settings of one file box of the File menu.
struct FileBox {
  bool save;              // the save box, else the open box
  const char* title;      // the box's title; "" for the box's own
  const char* filter;     // one entry: description, bar, pattern
  std::int32_t flags;     // CommonDialog flags
  const char* extension;  // the preset name's extension (save boxes); null: the last name stays
  const char* caption;    // the command's caption in single quotes, for a failed box
};

// Sets up the main window's common dialog as `box` and shows it; true when a
// file was chosen (CommonDialog::FileName). A save box starts in the last
// data folder, an open box in the folder of the last name chosen. A cancel is
// silent; any other failure of the box shows Msg_Failed_Command with the
// command's caption.
bool show_file_box(CommonDialog& dialog, const FileBox& box, const Network& net);

// Save, Save As and Export run this first. It writes a value left open in a
// grid's cell editor into its cell, then, when no data check was run since
// the data were last read or stored (Check_Count 0), or a table was edited
// since the last check that passed, recommends one and, when the user agrees,
// runs Database > Check and Fix Data to its end. False, and the command
// stops, when the open edit was refused (the editor stays open) or when the
// check the user asked for did not pass: its messages have named what it
// refused, and the database window is brought to the front with the value
// still in its table; then Msg_Not_Written_After_Check names `command` (the
// command's caption in single quotes, "'Save As...'"). When the user declines
// the check, the command goes on and writes the network as it holds the data.
bool recommend_data_check(Network& net, const char* command);

// Reads a file into a cleared copy of the application's network with `read`;
// when it succeeds, unloads the child windows, makes the copy the
// application's network with Check_Count 0, and gives true. When it fails,
// nothing has changed.
bool read_into_network(const std::function<bool(Network&)>& read);

// The version 6 file at `path`, read as File > Open reads it; on success it
// becomes the current data file.
bool open_ver6_file(const std::string& path);

// The version 4/5 data set of the index file at `path`, imported as File >
// Import does; on success the index file becomes the current data file.
bool import_data_set(const std::string& path);

// Shows the database window (loading it when it is not open) and refreshes
// every page of it (Show_All_Data).
void show_all_data();

}  // namespace zorvak
