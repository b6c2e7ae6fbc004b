// The text of the README viewer (Help, "View README.ZOL"); %1 is the version
// number.
#pragma once

namespace zm::shell {

// Holds the whole text as one raw string, so line breaks, indentation and backslashes appear just
// as typed here. It starts right after the opening parenthesis, to avoid a blank first line, and a
// closing parenthesis followed by a double quote would end it early. The viewer fills the version
// in with QString::arg, so a further percent sign followed by a digit would be taken for a place
// marker. The viewer neither wraps lines nor uses a proportional font: keep lines short and align
// columns with blanks, not tabs.
inline constexpr const char* kReadmeText = R"(=================================================================
                      Z O L M A R K !   M A N A G E R
                               version %1
=================================================================

WELCOME

Welcome, commander! Zolmark! Manager is written for the serious
player of Zolmark! who wants more out of every turn result than the
report says at first sight. It reads the result file of your
country and works out, city by city and network by network, what
you would otherwise add up by hand:

  - the security troops to build or to disband in every city,
  - the cities that can raise their IMDL or ADL level next turn,
  - the national balance of HVY, LGT, PET, ENERGY and FOOD,
  - a map of your AIC networks, and for every network its stocks,
    factories, production, consumption and what it still needs.

It shows the results on five pages and prints them as five reports.


MINIMUM REQUIREMENTS

  - A Linux PC with a graphical desktop (X11 or Wayland) and the
    Qt 6 libraries (version 6.4 or later).
  - A few megabytes of free disk space.
  - Any printer your system can print to; without one, the reports
    can be printed to PDF files instead.
  - An unpacked Zolmark! turn result file.


STARTING THE PROGRAM

From your desktop's application menu: choose "Zolmark! Manager".

From a terminal:

      zolmark-manager                 opens the program
      zolmark-manager TURNFILE        opens the program on TURNFILE

The program keeps its settings in the file config.zol in the folder
it is started from. Start it from the same folder every time (a
terminal in the folder of your turn results is a good choice) and
it remembers your choice of rules and your last two files.


USING THE PROGRAM FOR THE FIRST TIME

1. The first time, the program tells you that its configuration
   file does not exist yet, and creates it.
2. Choose File, Configure (or press Ctrl+F3) and select 10 or 20
   AIR factory points per turn, whichever your game's rules give.
   This can only be changed before a result file is opened.
3. Choose File, Open file and pick your turn result file. A small
   window shows the progress; wait until it closes. A large
   country takes a moment.
4. The pages appear. The two files you opened last are listed at
   the bottom of the File menu: next time, one click opens them.

One result file is opened per run: to look at another turn, start
the program again.


LOOKING AT THE PAGES

Click a tab, or press Alt with the underlined letter:

  Partisans & Sec.    the recommended security builds per city
  AIC network map     which city hangs under which (AIC1, 2, 3)
  IMDL & ADL          the defence levels that can be raised
  National summary    stocks, balance, factories, employment, bases
  Network summary     stocks, balance and factories of one network

On the Network summary page, choose a network in the list at the
bottom. With the list selected, the cursor keys step through the
networks one by one.

The map on the AIC network map page can be edited, for instance to
add notes before printing; nothing you change there is saved.


PRINTING

1. Check File, Printer setup: choose your printer (or a PDF file)
   and keep the paper in portrait orientation.
2. Pick a report from File, Print report. A mark in the menu shows
   which reports you have printed during this run.
3. For the Network summary report an extra window opens: move the
   networks you want into the list of networks to print and press
   OK. Two networks are printed on every page.


WHY THE FIGURES MAY DIFFER FROM THE PUBLISHER'S REPORT TOOL

This program takes into account:

  - the influence of partisans on factory production and on
    resource production,
  - networks that hold stocks but have no population,
  - alternative energy production, which cannot be stocked.


WHAT WAS LEFT OUT

  - National totals for unit types and their maintenance costs.
  - The old rule under which HVY factories produced 5 CP each turn.


TROUBLESHOOTING

Printing:
  - Select the right printer in File, Printer setup.
  - Print in portrait mode.
  - On a matrix printer, align the paper to the very top of the
    page before printing.

A result file will not open:
  - Unpack the file first: the program reads the unpacked text.
  - Never alter the file: the program reads it by fixed columns,
    and an edited line can make it refuse the file.

The program stops unexpectedly:
  - Start it from a terminal, which shows any messages.
  - The command "zolmark-report --text TURNFILE" shows the same
    pages as text without a desktop, which tells whether the file
    or the display is the trouble.
  - Please report it, with the result file if you can share it.


CONTACT

Questions, ideas and reports of faults are welcome in the project's
issue tracker. Good luck with your next turn!

                                  The Zolmark! Manager developers
=================================================================
)";

} // namespace zm::shell
