/*
 * Keeps the program's built-in English texts in one array, indexed by number, and hands them out
 * through Default_Text. The static_assert after the array ties its length to Table_Size from
 * language_table.h. Adding or dropping a row without changing Table_Size therefore stops the build
 * instead of shifting every later index. Rows that hold only a single space mark unused indices,
 * which sit between the groups of texts, for example 327 to 499 and 611 to 639. The table holds no
 * state that changes, so Default_Text can be called at any time and in any order.
 */
#include "lang/language_table.h"

#include <iterator>

namespace Lang {
namespace {

// "°" must reach the program as the two bytes of its UTF-8 form, because the
// texts are decoded with QString::fromUtf8.
static_assert(sizeof("°") == 3, "the narrow execution character set must be UTF-8");

// The built-in English texts, one row per index. Language files address these
// rows by number, so a row never moves; blanks and spelling are kept exactly as
// the windows have always shown them, because texts are joined to each other
// (42 + language name, 54 + 55 + 56) and translators match them by eye.
// Rows 327 to 499 and 518 to 599 are free places a language file may still set.
// clang-format off
constexpr const char* Default_Texts[] = {
    "Begin", // 0
    "Step 1", // 1
    "Step 2", // 2
    "Step 3", // 3
    "Step 4", // 4
    "Step 5", // 5
    "Step 6", // 6
    "Step 7", // 7
    "Step 8", // 8
    "None Configuration Opened ", // 9
    "Use Step1 to open or create new configuration", // 10
    "Opened Configuration of the Converter : ", // 11
    "Information", // 12
    "Options", // 13
    "Close Configurator", // 14
    "New Configuration", // 15
    "Open Configuration", // 16
    "Update via UDP", // 17
    "Error! Project not Valid", // 18
    "New Version Available. Click Here for more Details", // 19
    "Set Communication", // 20
    "Update via Serial", // 21
    "Translate Table", // 22
    "Update via USB", // 23
    "Enabled Functions", // 24
    "Create New Configuration", // 25
    "Create New Configuration", // 26
    "Name of the new Configuration", // 27
    "OK", // 28
    "Cancel", // 29
    "Error! Name project is not valid", // 30
    "Error! Name project is not valid because directory already exists", // 31
    "Error! Name Project is not valid", // 32
    "Open Configuration", // 33
    "Open an Existing Configuration", // 34
    "List of Avaliable Configurations", // 35
    "OK", // 36
    "Cancel", // 37
    "Software Options", // 38
    "Software Options", // 39
    "Language", // 40
    "Connection Options", // 41
    "Selected Language : ", // 42
    "Page ", // 43
    " / ", // 44
    "Previous", // 45
    "Next", // 46
    "Enable Internet Connection", // 47
    "Check Software Update at Start of Program", // 48
    "Check Available Update", // 49
    "OK", // 50
    "Cancel", // 51
    "New Version Available. Click Here for more Details", // 52
    "No Update Available", // 53
    "Do you want to change the Language from ", // 54
    " to ", // 55
    "?", // 56
    "Update Firmware from Etherner (UDP)", // 57
    "Insert the IP Address of ", // 58
    "Check the Connection the device", // 59
    "Ping", // 60
    "Cancel", // 61
    "Next", // 62
    "Update Device Options", // 63
    "Firmware", // 64
    "Read Firmware when finish", // 65
    "Configuration", // 66
    "Read Configuration when finish", // 67
    "Execute update firmware", // 68
    "Device Found!", // 69
    "Device Not Found!", // 70
    "Error!!! Check the Ip Address", // 71
    "Device not found in network", // 72
    "Update Device by Serial", // 73
    "Update Device Using the Serial Port", // 74
    "Follow these steps to update from RS232:", // 75
    "1 - Turn OFF the Device", // 76
    "2 - Use the Dip-Switch to set the Boot Mode", // 77
    "3 - Select the COM Port for the Update", // 78
    "4 - Turn ON the Device", // 79
    "Update COM Ports List", // 80
    "Update Device Options", // 81
    "Firmware", // 82
    "Read Firmware After Write", // 83
    "Configuration", // 84
    "Read Configuration After Write", // 85
    "Cancel", // 86
    "Next", // 87
    "Execute Update Firmware", // 88
    "Set Communication", // 89
    "Set Communication Setting", // 90
    "Operation Mode", // 91
    "Routing Mode", // 92
    "NAT Mode", // 93
    "Operation Mode", // 94
    "Normal Mode (with Translate Table)", // 95
    "Work with Fix IP Address", // 96
    "Routing Slave Address", // 97
    "Modbus TCP Slave", // 98
    "IP ADDRESS", // 99
    "SUBNET Mask", // 100
    "GATEWAY", // 101
    "Port", // 102
    "Enable UDP Port", // 103
    "Enable Special Command", // 104
    "Cancel the First Two Bytes", // 105
    "No TCP Frame on RTU TimeOut", // 106
    "Fast StartUp (only 100Mbps)", // 107
    "Modbus Master", // 108
    "Serial", // 109
    "Baudrate", // 110
    "Parity", // 111
    "TimeOut (ms)", // 112
    "Stop Bits", // 113
    "Communication Idle Time (ms)", // 114
    "Modbus TCP Master", // 115
    "IP ADDRESS", // 116
    "SUBNET Mask", // 117
    "GATEWAY", // 118
    "Port", // 119
    "TimeOut (ms)", // 120
    "Don't disconnect the socket", // 121
    "Fix IP Address", // 122
    "Modbus Slave", // 123
    "Serial", // 124
    "Baudrate", // 125
    "Parity", // 126
    "ID Device", // 127
    "Error Modbus TCP Slave!! IP Address 1 must be between 0 and 255", // 128
    "Error Modbus TCP Slave!! IP Address 2 must be between 0 and 255", // 129
    "Error Modbus TCP Slave!! IP Address 3 must be between 0 and 255", // 130
    "Error Modbus TCP Slave!! IP Address 4 must be between 0 and 255", // 131
    "Error Modbus TCP Slave!! SUBNET Mask 1 must be between 0 and 255", // 132
    "Error Modbus TCP Slave!! SUBNET Mask 2 must be between 0 and 255", // 133
    "Error Modbus TCP Slave!! SUBNET Mask 3 must be between 0 and 255", // 134
    "Error Modbus TCP Slave!! SUBNET Mask 4 must be between 0 and 255", // 135
    "Error Modbus TCP Slave!! GATEWAY IP 1 must be between 0 and 255", // 136
    "Error Modbus TCP Slave!! GATEWAY IP 2 must be between 0 and 255", // 137
    "Error Modbus TCP Slave!! GATEWAY IP 3 must be between 0 and 255", // 138
    "Error Modbus TCP Slave!! GATEWAY IP 4 must be between 0 and 255", // 139
    "Error  Modbus TCP Slave!! PORT must be between 0 and 65535", // 140
    "Error  Modbus Master!! TimeOut must be between 0 and 100000000 ms", // 141
    "Error  Modbus Master!! TimeOut must be between 0 and 60000 ms", // 142
    "Error Modbus TCP Master!! IP Address 1 must be between 0 and 255", // 143
    "Error Modbus TCP Master!! IP Address 2 must be between 0 and 255", // 144
    "Error Modbus TCP Master!! IP Address 3 must be between 0 and 255", // 145
    "Error Modbus TCP Master!! IP Address 4 must be between 0 and 255", // 146
    "Error Modbus TCP Master!! SUBNET Mask 1 must be between 0 and 255", // 147
    "Error Modbus TCP Master!! SUBNET Mask 2 must be between 0 and 255", // 148
    "Error Modbus TCP Master!! SUBNET Mask 3 must be between 0 and 255", // 149
    "Error Modbus TCP Master!! SUBNET Mask 4 must be between 0 and 255", // 150
    "Error Modbus TCP Master!! GATEWAY IP 1 must be between 0 and 255", // 151
    "Error Modbus TCP Master!! GATEWAY IP 2 must be between 0 and 255", // 152
    "Error Modbus TCP Master!! GATEWAY IP 3 must be between 0 and 255", // 153
    "Error Modbus TCP Master!! GATEWAY IP 4 must be between 0 and 255", // 154
    "Error Modbus TCP Master!! PORT must be between 0 and 65535", // 155
    "Error Modbus TCP Master!! TimeOut must be between 0 and 100000000 ms", // 156
    "Error Modbus TCP Master!! FIX IP Address 1 must be between 0 and 255", // 157
    "Error Modbus TCP Master!! FIX IP Address 2 must be between 0 and 255", // 158
    "Error Modbus TCP Master!! FIX IP Address 3 must be between 0 and 255", // 159
    "Error Modbus TCP Master!! FIX IP Address 4 must be between 0 and 255", // 160
    "Error Modbus Slave!! ID Device must be between 1 and 247 ms", // 161
    "Translate Table", // 162
    "Set Translate Table", // 163
    "OK", // 164
    "Cancel", // 165
    "Delete Row", // 166
    "Insert Row", // 167
    "N°", // 168
    "Data Type", // 169
    "Slave ID TCP", // 170
    "Address TCP", // 171
    "Slave ID", // 172
    "Address", // 173
    "NPoint", // 174
    "Mnemonic", // 175
    "Error in Row ", // 176
    "!! Data Type must be Coil Status or Input Status or Holding Register or Input Register", // 177
    "!! Slave ID TCP must be between 1 and 247", // 178
    "!! Address TCP must be between 0 and 65535", // 179
    "!! Slave ID must be between 1 and 247", // 180
    "!! Address must be between 0 and 65535", // 181
    "!! NPoint must be between 1 and 127", // 182
    "!! NPoint must be between 1 and 255", // 183
    "Are you sure to delete the Row number ", // 184
    "Translate Table", // 185
    "Set Translate Table", // 186
    "OK", // 187
    "Cancel", // 188
    "Delete Row", // 189
    "Insert Row", // 190
    "N°", // 191
    "Data Type", // 192
    "Address", // 193
    "IP Address TCP", // 194
    "Address TCP", // 195
    "NPoint", // 196
    "Mnemonic", // 197
    "Error in Row ", // 198
    "!! Data Type must be Coil Status or Input Status or Holding Register or Input Register", // 199
    "!! Address must be between 0 and 65535", // 200
    "!! IP Address TCP must be a valid TCP IP Address (Ex. 192.168.1.125)", // 201
    "!! Address TCP must be between 0 and 65535", // 202
    "!! NPoint must be between 1 and 127", // 203
    "!! NPoint must be between 1 and 255", // 204
    "Are you sure to delete the Row number ", // 205
    "Translate Table", // 206
    "Set Translate Table", // 207
    "OK", // 208
    "Cancel", // 209
    "Delete Row", // 210
    "Insert Row", // 211
    "N°", // 212
    "Slave ID", // 213
    "IP Address TCP", // 214
    "Slave ID TCP", // 215
    "Mnemonic", // 216
    "Error in Row ", // 217
    "!! Slave ID must be between 1 and 247", // 218
    "!! Slave ID ", // 219
    " already used in row ", // 220
    "!! IP Address TCP must be a valid TCP IP Address (Ex. 192.168.1.125)", // 221
    "!! Slave ID TCP must be between 0 and 255", // 222
    "Are you sure to delete the Row number ", // 223
    "Error! Select the COM port to use for the Update", // 224
    "OK", // 225
    "Cancel", // 226
    "Update Device by USB", // 227
    "Update Device Using the USB Port", // 228
    "Follow these steps to update from USB:", // 229
    "1 - Turn OFF the Device", // 230
    "2 - Use the Dip-Switch to set the Boot Mode", // 231
    "3 - Select the COM Port for the Update", // 232
    "4 - Turn ON the Device", // 233
    "Update COM Ports List", // 234
    "Update Device Options", // 235
    "Firmware", // 236
    "Read Firmware After Write", // 237
    "Configuration", // 238
    "Read Configuration After Write", // 239
    "Cancel", // 240
    "Next", // 241
    "Execute Update Firmware", // 242
    "Error! Select the COM port to use for the Update", // 243
    " Modbus TCP Slave (Wi-Fi) ", // 244
    "SSID", // 245
    "Password", // 246
    "Type", // 247
    "Unsecured", // 248
    "WEP", // 249
    "WPA", // 250
    "WPA2", // 251
    "Select Device", // 252
    "Reserved Sock", // 253
    "Errors Sock", // 254
    "!! Errors Sock must be between 0 and 10000", // 255
    "Error!! Too many Reserved Socket selected (Max ", // 256
    " sockets)", // 257
    "!! Cannot use Slave ID 0 with a Reserved Socket", // 258
    "!! Slave ID must be between 0 and 247", // 259
    "Enable Broadcast message with ID zero", // 260
    "Error Modbus Master!! Two Stop Bits can be used only with None Parity", // 261
    "UDP", // 262
    "Broadcast", // 263
    "Stop Bits", // 264
    "Error Modbus Slave!! Two Stop Bits can be used only with None Parity", // 265
    "No Modbus Exception on TCP TimeOut", // 266
    "Collapse", // 267
    "Expand", // 268
    "WiFi", // 269
    "Type", // 270
    "Access Point", // 271
    "Client Mode", // 272
    "WiFi Direct", // 273
    "Obtain an IP Address automatically", // 274
    "IP ADDRESS", // 275
    "SUBNET Mask", // 276
    "GATEWAY", // 277
    "Port", // 278
    "Enable WPS", // 279
    "SSID", // 280
    "Password", // 281
    "Type", // 282
    "Unsecured", // 283
    "WEP", // 284
    "WPA", // 285
    "WPA2", // 286
    "Enable DHCP", // 287
    "DHCP First IP Address", // 288
    "DHCP SUBNET Mask", // 289
    "Lease Time (seconds)", // 290
    "Name", // 291
    "Max Client", // 292
    "Channel", // 293
    "Error WiFi!! IP Address 1 must be between 0 and 255", // 294
    "Error WiFi!! IP Address 2 must be between 0 and 255", // 295
    "Error WiFi!! IP Address 3 must be between 0 and 255", // 296
    "Error WiFi!! IP Address 4 must be between 0 and 255", // 297
    "Error WiFi!! SUBNET Mask 1 must be between 0 and 255", // 298
    "Error WiFi!! SUBNET Mask 2 must be between 0 and 255", // 299
    "Error WiFi!! SUBNET Mask 3 must be between 0 and 255", // 300
    "Error WiFi!! SUBNET Mask 4 must be between 0 and 255", // 301
    "Error WiFi!! GATEWAY IP 1 must be between 0 and 255", // 302
    "Error WiFi!! GATEWAY IP 2 must be between 0 and 255", // 303
    "Error WiFi!! GATEWAY IP 3 must be between 0 and 255", // 304
    "Error WiFi!! GATEWAY IP 4 must be between 0 and 255", // 305
    "Error WiFi!! PORT must be between 0 and 65535 or equal to 10000", // 306
    "Error WiFi!! DHCP First IP Address 1 must be between 0 and 255", // 307
    "Error WiFi!! DHCP First IP Address 2 must be between 0 and 255", // 308
    "Error WiFi!! DHCP First IP Address 3 must be between 0 and 255", // 309
    "Error WiFi!! DHCP First IP Address 4 must be between 0 and 255", // 310
    "Error WiFi!! DHCP SUBNET Mask 1 must be between 0 and 255", // 311
    "Error WiFi!! DHCP SUBNET Mask 2 must be between 0 and 255", // 312
    "Error WiFi!! DHCP SUBNET Mask 3 must be between 0 and 255", // 313
    "Error WiFi!! DHCP SUBNET Mask 4 must be between 0 and 255", // 314
    "Error WiFi!! Lease Time must be between 1 and 99999999 seconds", // 315
    "Do you want to exit without saving changes?", // 316
    "Select Device", // 317
    "Working Mode", // 318
    "Modbus TCP Slave <--> Modbus ASCII Master", // 319
    "Modbus ASCII Slave <--> Modbus TCP Master", // 320
    "Data Bits", // 321
    "Error Modbus Master!! 2 Stop Bits with 8 Data Bits is valid only with None Parity", // 322
    "Error Modbus Master!! 1 Stop Bits with 7 Data Bits is valid only with Parity different from None", // 323
    "Time Between Bytes (ms)", // 324
    "Modbus Filter", // 325
    "Error  Modbus Master!! Time Between Byte must be between 0 and 100 ms", // 326
    " ", // 327
    " ", // 328
    " ", // 329
    " ", // 330
    " ", // 331
    " ", // 332
    " ", // 333
    " ", // 334
    " ", // 335
    " ", // 336
    " ", // 337
    " ", // 338
    " ", // 339
    " ", // 340
    " ", // 341
    " ", // 342
    " ", // 343
    " ", // 344
    " ", // 345
    " ", // 346
    " ", // 347
    " ", // 348
    " ", // 349
    " ", // 350
    " ", // 351
    " ", // 352
    " ", // 353
    " ", // 354
    " ", // 355
    " ", // 356
    " ", // 357
    " ", // 358
    " ", // 359
    " ", // 360
    " ", // 361
    " ", // 362
    " ", // 363
    " ", // 364
    " ", // 365
    " ", // 366
    " ", // 367
    " ", // 368
    " ", // 369
    " ", // 370
    " ", // 371
    " ", // 372
    " ", // 373
    " ", // 374
    " ", // 375
    " ", // 376
    " ", // 377
    " ", // 378
    " ", // 379
    " ", // 380
    " ", // 381
    " ", // 382
    " ", // 383
    " ", // 384
    " ", // 385
    " ", // 386
    " ", // 387
    " ", // 388
    " ", // 389
    " ", // 390
    " ", // 391
    " ", // 392
    " ", // 393
    " ", // 394
    " ", // 395
    " ", // 396
    " ", // 397
    " ", // 398
    " ", // 399
    " ", // 400
    " ", // 401
    " ", // 402
    " ", // 403
    " ", // 404
    " ", // 405
    " ", // 406
    " ", // 407
    " ", // 408
    " ", // 409
    " ", // 410
    " ", // 411
    " ", // 412
    " ", // 413
    " ", // 414
    " ", // 415
    " ", // 416
    " ", // 417
    " ", // 418
    " ", // 419
    " ", // 420
    " ", // 421
    " ", // 422
    " ", // 423
    " ", // 424
    " ", // 425
    " ", // 426
    " ", // 427
    " ", // 428
    " ", // 429
    " ", // 430
    " ", // 431
    " ", // 432
    " ", // 433
    " ", // 434
    " ", // 435
    " ", // 436
    " ", // 437
    " ", // 438
    " ", // 439
    " ", // 440
    " ", // 441
    " ", // 442
    " ", // 443
    " ", // 444
    " ", // 445
    " ", // 446
    " ", // 447
    " ", // 448
    " ", // 449
    " ", // 450
    " ", // 451
    " ", // 452
    " ", // 453
    " ", // 454
    " ", // 455
    " ", // 456
    " ", // 457
    " ", // 458
    " ", // 459
    " ", // 460
    " ", // 461
    " ", // 462
    " ", // 463
    " ", // 464
    " ", // 465
    " ", // 466
    " ", // 467
    " ", // 468
    " ", // 469
    " ", // 470
    " ", // 471
    " ", // 472
    " ", // 473
    " ", // 474
    " ", // 475
    " ", // 476
    " ", // 477
    " ", // 478
    " ", // 479
    " ", // 480
    " ", // 481
    " ", // 482
    " ", // 483
    " ", // 484
    " ", // 485
    " ", // 486
    " ", // 487
    " ", // 488
    " ", // 489
    " ", // 490
    " ", // 491
    " ", // 492
    " ", // 493
    " ", // 494
    " ", // 495
    " ", // 496
    " ", // 497
    " ", // 498
    " ", // 499
    "Enabled Functions", // 500
    "Enabled Functions", // 501
    "OK", // 502
    "Cancel", // 503
    "Function Number", // 504
    "Enable", // 505
    "Mnemonic", // 506
    "Function 1 / Read Coil Status", // 507
    "Function 2 / Read Input Status", // 508
    "Function 3 / Read Holding Register", // 509
    "Function 4 / Read Input Register", // 510
    "Function 5 / Force Single Coil", // 511
    "Function 6 / Preset Single Register", // 512
    "Function 7 / Read Status", // 513
    "Function 15 / Force Multiple Coils", // 514
    "Function 16 / Preset Multiple Registers", // 515
    "Function 17 / Report Slave ID", // 516
    "Function 23 / Read Write Multiple Registers", // 517
    " ", // 518
    " ", // 519
    " ", // 520
    " ", // 521
    " ", // 522
    " ", // 523
    " ", // 524
    " ", // 525
    " ", // 526
    " ", // 527
    " ", // 528
    " ", // 529
    " ", // 530
    " ", // 531
    " ", // 532
    " ", // 533
    " ", // 534
    " ", // 535
    " ", // 536
    " ", // 537
    " ", // 538
    " ", // 539
    " ", // 540
    " ", // 541
    " ", // 542
    " ", // 543
    " ", // 544
    " ", // 545
    " ", // 546
    " ", // 547
    " ", // 548
    " ", // 549
    " ", // 550
    " ", // 551
    " ", // 552
    " ", // 553
    " ", // 554
    " ", // 555
    " ", // 556
    " ", // 557
    " ", // 558
    " ", // 559
    " ", // 560
    " ", // 561
    " ", // 562
    " ", // 563
    " ", // 564
    " ", // 565
    " ", // 566
    " ", // 567
    " ", // 568
    " ", // 569
    " ", // 570
    " ", // 571
    " ", // 572
    " ", // 573
    " ", // 574
    " ", // 575
    " ", // 576
    " ", // 577
    " ", // 578
    " ", // 579
    " ", // 580
    " ", // 581
    " ", // 582
    " ", // 583
    " ", // 584
    " ", // 585
    " ", // 586
    " ", // 587
    " ", // 588
    " ", // 589
    " ", // 590
    " ", // 591
    " ", // 592
    " ", // 593
    " ", // 594
    " ", // 595
    " ", // 596
    " ", // 597
    " ", // 598
    " ", // 599
    // The program's own texts, beyond the original 600: from 600 up.
    "Updater running", // 600
    "Waiting for the updater to finish:", // 601
    "Seconds elapsed: %1", // 602
    "The updater has finished with exit status %1.", // 603
    "The updater ended abnormally: %1", // 604
    "The updater is still running after %1 seconds; the configurator no longer waits for it.", // 605
    "The updater cannot be started: %1 (%2)", // 606
    "This updater is a Windows program and needs Wine, which is not installed: %1", // 607
    "This file cannot be run as a program: %1 (%2)", // 608
    "Ping is not permitted for this user (%1). An administrator can allow it with the setting net.ipv4.ping_group_range, for example: sysctl -w net.ipv4.ping_group_range=\"0 2147483647\"", // 609
    "This user may not open the port %1 (%2). The usual fix: make the user a member of the group that owns the port (\"%3\"; \"dialout\" on Debian), for example with sudo usermod -aG %3 USER, then log in again.", // 610
    " ", // 611
    " ", // 612
    " ", // 613
    " ", // 614
    " ", // 615
    " ", // 616
    " ", // 617
    " ", // 618
    " ", // 619
    " ", // 620
    " ", // 621
    " ", // 622
    " ", // 623
    " ", // 624
    " ", // 625
    " ", // 626
    " ", // 627
    " ", // 628
    " ", // 629
    " ", // 630
    " ", // 631
    " ", // 632
    " ", // 633
    " ", // 634
    " ", // 635
    " ", // 636
    " ", // 637
    " ", // 638
    " ", // 639
    "%1 could not be read: %2", // 640
    "Row %1 of %2 has no attribute %3. The rows before it were loaded; the reading stopped there.", // 641
    "%1 holds %2 more rows after row %3. They were not loaded and will be dropped if the table is confirmed with OK.", // 642
    "%1 is not a readable XML document: %2", // 643
    "%1: element \"%2\" %3", // 644
    "%1 has no element \"General_Parameter\", so element \"%2\" %3", // 645
    "is missing", // 646
    "is not an integer: %1", // 647
    "holds %1 characters; at most %2 fit the device's field", // 648
    "%1 row %2: attribute \"%3\" is missing", // 649
    "%1 row %2: attribute \"%3\" is not an integer: %4", // 650
    "bank_A.bin is incomplete, the rest of it is zero: %1", // 651
    "%1: a file of that name is in the way", // 652
    "%1: the folder cannot be created", // 653
    " ", // 654
    " ", // 655
    " ", // 656
    " ", // 657
    " ", // 658
    " ", // 659
    " ", // 660
    " ", // 661
    " ", // 662
    " ", // 663
    " ", // 664
    " ", // 665
    " ", // 666
    " ", // 667
    " ", // 668
    " ", // 669
    " ", // 670
    " ", // 671
    " ", // 672
    " ", // 673
    " ", // 674
    " ", // 675
    " ", // 676
    " ", // 677
    " ", // 678
    " ", // 679
    " ", // 680
    " ", // 681
    " ", // 682
    " ", // 683
    " ", // 684
    " ", // 685
    " ", // 686
    " ", // 687
    " ", // 688
    " ", // 689
    " ", // 690
    " ", // 691
    " ", // 692
    " ", // 693
    " ", // 694
    " ", // 695
    " ", // 696
    " ", // 697
    " ", // 698
    " ", // 699
    "Not enough memory: the action was stopped.", // 700
    " ", // 701
    " ", // 702
    " ", // 703
    " ", // 704
    " ", // 705
    " ", // 706
    " ", // 707
    " ", // 708
    " ", // 709
    " ", // 710
    " ", // 711
    " ", // 712
    " ", // 713
    " ", // 714
    " ", // 715
    " ", // 716
    " ", // 717
    " ", // 718
    " ", // 719
    " ", // 720
    " ", // 721
    " ", // 722
    " ", // 723
    " ", // 724
    " ", // 725
    " ", // 726
    " ", // 727
    " ", // 728
    " ", // 729
    " ", // 730
    " ", // 731
    " ", // 732
    " ", // 733
    " ", // 734
    " ", // 735
    " ", // 736
    " ", // 737
    " ", // 738
    " ", // 739
    "Export...", // 740
    "Import...", // 741
    "Export Translate Table", // 742
    "Import Translate Table", // 743
    "CSV files (*.csv);;All files (*)", // 744
    "The table is not empty. Replace its rows with the rows of the file?", // 745
    "Only the first 2000 rows of the file were imported. Rows left out: ", // 746
    "The file cannot be read: ", // 747
    "The file is not UTF-8 text: ", // 748
    "The file holds no rows: ", // 749
    "The file cannot be written: ", // 750
    "The file is not a valid CSV file: ", // 751
    "Undo", // 752
    "Redo", // 753
    "Cut", // 754
    "Copy", // 755
    "Paste", // 756
    "Delete", // 757
    " ", // 758
    " ", // 759
    " ", // 760
    " ", // 761
    " ", // 762
    " ", // 763
    " ", // 764
    " ", // 765
    " ", // 766
    " ", // 767
    " ", // 768
    " ", // 769
    " ", // 770
    " ", // 771
    " ", // 772
    " ", // 773
    " ", // 774
    " ", // 775
    " ", // 776
    " ", // 777
    " ", // 778
    " ", // 779
    "The program cannot write into its own folder, %1, so no setting or configuration can be saved. Unpack the program into a folder of your own (for example in your home folder) and start it from there.", // 780
    " ", // 781
    " ", // 782
    " ", // 783
    " ", // 784
    " ", // 785
    " ", // 786
    " ", // 787
    " ", // 788
    " ", // 789
    " ", // 790
    " ", // 791
    " ", // 792
    " ", // 793
    " ", // 794
    " ", // 795
    " ", // 796
    " ", // 797
    " ", // 798
    " ", // 799
};
// clang-format on

static_assert(std::size(Default_Texts) == Table_Size, "one default text per index");

} // namespace

// Default_Text returns the built-in text for an index as a pointer to a string literal, so the
// pointer stays valid for the whole run and the caller must not free it. Any index outside 0 to
// Table_Size - 1 gives the empty string instead of reading past the array. For example,
// Default_Text(28) gives "OK", Default_Text(168) gives "N°" as UTF-8 bytes, and Default_Text(-1)
// or Default_Text(Table_Size) give "".
const char* Default_Text(int index)
{
    // Both bounds are tested before the array is indexed, and because && stops at the first false
    // test, a negative index never reaches Default_Texts. An unused row gives " ", a single space,
    // while an index out of range gives "", so the two results differ.
    return index >= 0 && index < Table_Size ? Default_Texts[index] : "";
}

} // namespace Lang
