00001  river harbour thread orchard river copper thread thread meadow ledger
00002  lantern river window thread signal stone copper pine signal river harbour lantern
00003  signal harbour harbour meadow ledger meadow thread lantern ledger meadow
00004  signal lantern thread copper thread orchard harbour river orchard river copper
00005  copper meadow window signal copper signal ledger
00006  thread harbour thread stone ledger orchard signal window lantern copper
00007  copper river river thread meadow orchard ledger stone window
00008  stone lantern harbour orchard signal orchard lantern stone stone thread lantern copper
00009  harbour harbour thread copper ledger meadow lantern orchard
00010  lantern stone meadow thread meadow lantern ledger ledger lantern lantern
00011  signal signal harbour copper river window pine river signal
00012  copper stone meadow thread harbour orchard lantern harbour
00013  thread ledger copper pine window meadow window thread orchard thread stone lantern
00014  ledger thread harbour lantern harbour window orchard signal window
00015  thread pine lantern window thread stone harbour river river
00016  window stone river signal stone lantern stone orchard thread
00017  thread lantern thread harbour window thread signal pine meadow pine thread harbour
00018  ledger window window lantern pine copper signal orchard
00019  ledger copper ledger orchard orchard ledger
00020  river stone meadow harbour copper pine meadow stone river
00021  window stone meadow lantern ledger thread lantern signal orchard harbour
00022  copper signal lantern stone orchard copper harbour copper stone ledger meadow thread
00023  pine pine window pine harbour thread ledger pine window copper meadow orchard
00024  stone ledger ledger river copper harbour orchard harbour
00025  harbour ledger copper stone harbour stone river signal meadow signal thread harbour
00026  copper ledger pine meadow thread pine meadow window thread window meadow harbour
00027  ledger signal signal pine meadow thread thread thread orchard
00028  stone pine window pine signal pine harbour lantern orchard
00029  pine orchard stone orchard pine meadow river orchard signal
00030  signal stone pine harbour orchard signal meadow orchard lantern copper lantern
00031  stone window river copper orchard pine stone harbour
00032  orchard orchard thread orchard river harbour copper
00033  orchard copper window orchard signal river ledger pine
00034  river river orchard signal harbour signal orchard ledger lantern lantern
00035  orchard signal lantern river pine window
00036  signal stone harbour thread orchard signal river lantern thread pine
00037  orchard thread pine thread orchard lantern signal harbour signal
00038  window thread harbour copper stone harbour ledger lantern river lantern
00039  ledger copper orchard harbour signal window harbour river orchard river lantern
00040  copper river orchard lantern stone ledger orchard signal
00041  lantern meadow river harbour orchard harbour stone signal copper thread lantern lantern
00042  thread signal river lantern lantern orchard pine harbour lantern
00043  ledger pine harbour stone harbour stone copper stone harbour pine
00044  meadow pine meadow window ledger stone signal window orchard thread orchard
00045  window meadow river ledger lantern ledger harbour
00046  copper stone window ledger thread stone orchard harbour orchard copper meadow
00047  stone copper orchard window window river stone harbour
00048  river river ledger harbour signal lantern pine river signal signal ledger thread
00049  lantern river copper lantern meadow copper copper copper harbour orchard window orchard
00050  harbour window river lantern river stone river river ledger lantern
00051  pine harbour stone river ledger harbour
00052  ledger lantern orchard harbour river window lantern river pine harbour orchard
00053  thread signal lantern river harbour ledger thread thread pine
00054  signal ledger stone lantern meadow meadow lantern stone thread river lantern
00055  stone window meadow lantern stone window stone meadow
00056  orchard signal river orchard meadow ledger window harbour window lantern pine
00057  ledger river orchard river ledger copper
00058  river copper lantern meadow pine harbour lantern river signal window
00059  pine stone thread meadow thread thread lantern ledger lantern river harbour
00060  lantern thread ledger pine lantern signal window ledger thread lantern
00061  thread orchard harbour lantern thread pine
00062  copper thread window signal ledger orchard window harbour
00063  ledger signal pine signal lantern river thread
00064  ledger signal window window river harbour
00065  stone pine pine river lantern river river signal harbour copper
00066  thread orchard ledger pine stone stone stone signal thread harbour meadow
00067  pine lantern ledger harbour window pine window
00068  ledger pine copper pine lantern harbour copper
00069  window orchard thread ledger ledger harbour copper stone window pine pine lantern
00070  orchard orchard window lantern stone ledger harbour thread stone copper river thread
00071  ledger lantern signal harbour ledger copper copper
00072  meadow orchard meadow lantern river thread harbour signal
00073  river signal ledger meadow window pine orchard river
00074  pine meadow thread lantern stone harbour harbour stone stone
00075  lantern stone harbour window stone river window pine window
00076  orchard thread stone harbour stone harbour thread copper
00077  river thread thread ledger orchard pine thread pine harbour
00078  window ledger lantern thread lantern copper thread thread
00079  thread harbour meadow pine window thread orchard river window window
00080  ledger pine thread meadow lantern copper copper signal
00081  lantern window river window orchard river river lantern harbour meadow
00082  copper river lantern thread signal river window
00083  river river lantern ledger thread thread signal
00084  harbour ledger ledger signal meadow river
00085  meadow river lantern ledger ledger ledger copper
00086  window pine thread meadow signal signal
00087  harbour pine signal orchard meadow harbour river stone thread ledger
00088  pine signal thread pine harbour thread signal stone lantern orchard copper
00089  signal meadow copper river pine orchard harbour pine river pine
00090  lantern thread signal harbour stone harbour copper
00091  copper orchard stone thread river window meadow thread stone pine ledger orchard
00092  stone copper ledger lantern lantern thread harbour pine window copper ledger
00093  pine copper harbour harbour copper copper pine pine signal
00094  pine lantern copper orchard ledger pine river pine ledger
00095  pine lantern copper stone pine harbour ledger ledger window river
00096  window copper pine pine orchard signal signal thread orchard ledger
00097  thread copper harbour harbour thread window stone
00098  orchard window pine stone copper river stone pine stone
00099  copper meadow pine pine signal meadow window signal
00100  lantern signal orchard ledger lantern pine stone river thread ledger stone harbour
00101  orchard river lantern orchard lantern harbour copper thread thread stone
00102  stone signal ledger ledger meadow lantern ledger
00103  river thread pine pine window river ledger river river thread window harbour
00104  window meadow pine orchard orchard ledger signal meadow orchard lantern
00105  pine signal signal stone meadow pine meadow ledger signal
00106  window stone meadow ledger harbour signal thread harbour harbour lantern meadow
00107  lantern window orchard lantern river thread
00108  signal harbour meadow lantern signal copper ledger ledger ledger lantern river river
00109  orchard lantern orchard window window lantern river orchard meadow signal thread signal
00110  meadow stone copper ledger signal stone ledger stone
00111  orchard copper thread window ledger copper orchard orchard meadow window ledger
00112  river window harbour ledger pine signal thread orchard
00113  river signal signal thread thread meadow window thread river signal meadow
00114  orchard ledger thread lantern copper harbour harbour signal ledger meadow
00115  signal stone stone stone meadow harbour
00116  lantern window ledger lantern river window window
00117  ledger lantern signal orchard copper orchard pine pine
00118  lantern signal river signal thread copper
00119  river orchard thread orchard lantern river window meadow window
00120  window orchard stone lantern thread ledger pine
00121  orchard meadow river harbour lantern lantern harbour ledger
00122  river thread harbour harbour orchard orchard ledger ledger river river orchard
00123  pine meadow harbour copper orchard window orchard
00124  thread harbour copper signal window copper signal orchard orchard river orchard
00125  river lantern river lantern copper meadow copper pine stone thread harbour pine
00126  thread signal pine river ledger copper
00127  orchard orchard copper pine signal river meadow
00128  window orchard thread harbour stone lantern thread
00129  meadow ledger lantern thread pine thread
00130  river thread meadow river signal stone stone signal
00131  harbour river stone ledger window ledger lantern lantern river copper
00132  harbour river stone meadow river harbour signal signal window orchard orchard
00133  meadow harbour meadow harbour river window window river thread copper
00134  stone harbour window pine signal meadow ledger window river river
00135  orchard ledger thread meadow signal lantern lantern signal
00136  stone pine signal copper signal river ledger meadow pine
00137  window meadow stone pine pine pine
00138  river lantern orchard river meadow copper signal window
00139  orchard meadow window ledger harbour ledger
00140  window ledger harbour orchard thread signal pine river ledger lantern meadow
00141  signal signal ledger window meadow harbour pine
00142  thread lantern copper harbour window signal
00143  ledger meadow copper orchard ledger harbour river stone copper harbour pine
00144  lantern river stone signal signal stone ledger
00145  pine ledger orchard ledger river ledger stone
00146  harbour copper pine stone window ledger
00147  thread meadow stone river window stone copper orchard orchard
00148  stone harbour ledger meadow stone signal orchard stone meadow pine copper
00149  thread lantern thread ledger signal meadow copper
00150  river harbour lantern harbour meadow lantern signal lantern orchard
00151  meadow ledger orchard ledger ledger window window harbour copper thread harbour
00152  stone meadow river lantern harbour window ledger stone lantern window pine
00153  meadow copper stone river river pine harbour
00154  ledger window pine river pine stone lantern harbour meadow
00155  copper harbour signal meadow thread orchard
00156  harbour river orchard copper lantern ledger pine copper stone river
00157  lantern orchard meadow signal meadow window orchard signal ledger river
00158  window lantern orchard copper harbour meadow thread harbour orchard harbour ledger
00159  signal harbour signal window copper signal window harbour river
00160  pine thread thread lantern river thread
00161  copper river thread orchard lantern stone copper pine ledger pine ledger stone
00162  pine ledger lantern window copper orchard signal orchard lantern pine
00163  river window thread copper lantern pine ledger thread ledger stone ledger copper
00164  stone river lantern ledger ledger lantern lantern orchard copper
00165  thread river stone stone stone pine
00166  river stone thread thread stone orchard orchard orchard copper pine stone copper
00167  ledger orchard pine ledger signal lantern
00168  meadow signal copper window window copper harbour copper window thread
00169  thread orchard window pine meadow ledger thread river signal river meadow window
00170  stone orchard harbour harbour meadow harbour stone meadow
00171  signal lantern stone stone harbour ledger meadow
00172  copper river signal meadow harbour harbour window
00173  pine pine meadow pine pine ledger
00174  pine harbour copper ledger river pine meadow copper
00175  meadow copper river copper lantern copper river stone meadow meadow thread stone
00176  stone orchard ledger window pine harbour ledger signal
00177  harbour harbour harbour harbour orchard pine
00178  river pine signal signal river window orchard stone harbour window orchard window
00179  orchard harbour stone thread orchard lantern
00180  stone meadow stone lantern pine pine ledger meadow signal
00181  orchard window copper ledger stone harbour harbour signal
00182  copper harbour stone orchard harbour stone stone thread thread signal signal lantern
00183  river river window pine thread ledger meadow harbour pine meadow
00184  lantern harbour meadow river orchard signal orchard
00185  window pine signal thread river orchard meadow lantern window
00186  ledger meadow lantern orchard copper window orchard lantern stone copper stone thread
00187  signal thread signal stone signal pine lantern pine
00188  ledger window river window ledger pine
00189  meadow stone signal orchard orchard pine meadow orchard signal lantern
00190  thread stone ledger meadow pine meadow thread harbour stone stone window signal
00191  thread signal harbour ledger lantern signal orchard copper pine
00192  copper harbour river orchard stone river
00193  copper orchard signal thread harbour pine river thread harbour river stone
00194  meadow harbour river pine copper pine harbour harbour lantern window orchard pine
00195  pine window copper signal harbour pine
00196  ledger window thread lantern window stone stone stone river
00197  pine orchard river river harbour signal orchard
00198  meadow ledger pine thread orchard ledger window signal orchard stone window
00199  signal thread ledger thread thread harbour harbour
00200  thread copper thread ledger meadow window lantern lantern lantern river
00201  pine signal copper river river lantern orchard stone ledger harbour stone
00202  lantern orchard river orchard pine thread river stone river
00203  ledger lantern copper ledger harbour signal stone pine window harbour
00204  copper pine thread harbour orchard orchard
00205  signal thread window harbour orchard orchard signal thread orchard signal
00206  window signal window ledger stone copper lantern meadow
00207  lantern stone meadow signal stone harbour lantern thread harbour window window window
00208  harbour thread copper lantern window river
00209  lantern copper harbour ledger pine harbour pine harbour meadow lantern thread
00210  thread harbour orchard river harbour ledger river harbour
00211  ledger pine stone river harbour harbour
00212  stone lantern harbour river ledger harbour window lantern thread lantern
00213  signal thread orchard stone thread river ledger ledger harbour signal thread
00214  thread thread pine river copper window stone thread lantern orchard
00215  thread thread lantern meadow meadow thread meadow
00216  thread meadow lantern meadow river harbour signal stone meadow harbour stone
00217  stone pine copper signal copper window stone window window
00218  stone ledger signal copper window ledger meadow lantern window
00219  meadow stone copper pine pine signal meadow window harbour copper meadow river
00220  orchard window ledger orchard copper harbour pine ledger river
00221  river lantern signal meadow window ledger river stone window river
00222  harbour river river river stone stone signal window meadow
00223  window orchard window stone meadow harbour harbour stone orchard
00224  window lantern lantern pine orchard lantern ledger lantern orchard lantern
00225  harbour pine stone thread signal meadow stone orchard orchard harbour
00226  copper signal signal pine orchard orchard stone copper stone orchard orchard
00227  window signal window pine thread river ledger pine thread pine
00228  ledger orchard copper harbour orchard signal copper
00229  orchard window copper pine window harbour thread river ledger
00230  thread orchard orchard pine thread orchard ledger meadow meadow stone
00231  window meadow pine harbour harbour thread thread thread pine harbour river copper
00232  lantern ledger copper harbour stone harbour orchard window
00233  ledger pine thread signal ledger signal thread river meadow stone harbour stone
00234  orchard copper thread copper signal lantern lantern river
00235  orchard river copper thread signal signal ledger meadow
00236  stone river signal meadow thread pine meadow signal meadow
00237  river harbour signal thread river orchard orchard ledger lantern
00238  meadow harbour ledger river meadow meadow river pine
00239  orchard thread window stone harbour signal orchard harbour meadow signal
00240  stone river harbour pine thread window thread copper lantern lantern pine
00241  lantern thread lantern orchard signal thread copper signal stone stone window
00242  ledger thread copper meadow ledger orchard
00243  thread stone lantern ledger lantern harbour thread meadow signal
00244  orchard signal meadow stone orchard lantern window
00245  meadow meadow pine orchard stone signal ledger copper lantern
00246  river thread window orchard pine river window window lantern
00247  pine ledger pine signal meadow river harbour thread lantern ledger harbour meadow
00248  lantern meadow river stone river ledger orchard signal
00249  pine ledger meadow signal river stone harbour
00250  signal orchard harbour orchard window pine pine window ledger meadow lantern
00251  window lantern pine signal signal copper orchard window meadow pine pine
00252  thread stone ledger orchard lantern signal orchard pine pine orchard meadow thread
00253  meadow river harbour meadow ledger ledger ledger harbour orchard
00254  signal orchard ledger pine stone orchard harbour signal lantern pine river
00255  ledger orchard copper signal pine orchard signal
00256  harbour signal thread orchard stone stone stone orchard signal ledger copper ledger
00257  orchard window window window river lantern lantern window signal harbour
00258  pine meadow harbour meadow stone thread lantern signal stone signal
00259  signal harbour meadow signal pine window copper river harbour ledger pine
00260  pine lantern copper stone signal orchard thread harbour river thread
00261  pine harbour window signal window orchard ledger window
00262  signal window pine meadow copper harbour window river stone ledger
00263  copper river lantern lantern thread window stone stone orchard meadow thread pine
00264  thread lantern window river lantern river copper copper river orchard ledger pine
00265  orchard harbour window signal pine window river pine stone meadow orchard copper
00266  stone signal lantern ledger copper pine thread harbour river ledger stone river
00267  ledger meadow signal window pine ledger window river stone window signal harbour
00268  copper meadow thread window thread stone lantern meadow river
00269  river pine river ledger signal thread
00270  thread orchard copper orchard stone harbour lantern pine lantern meadow
00271  orchard stone thread stone ledger pine thread harbour river
00272  window window harbour pine lantern thread copper
00273  orchard meadow thread meadow copper meadow signal window pine copper signal
00274  stone pine lantern copper thread orchard river harbour copper orchard
00275  ledger lantern stone harbour copper harbour stone copper copper
00276  thread copper river window window thread lantern lantern stone
00277  thread copper lantern window meadow pine stone lantern window meadow orchard
00278  signal window stone lantern pine river orchard copper lantern pine
00279  lantern window meadow copper harbour harbour thread orchard ledger pine signal lantern
00280  thread signal ledger signal river river orchard copper stone river window orchard
00281  copper harbour thread meadow window harbour river stone signal copper thread
00282  copper river pine meadow pine river
00283  thread thread copper copper pine copper
00284  stone lantern thread window pine window
00285  meadow stone copper river lantern river stone pine
00286  thread harbour signal meadow orchard window stone stone copper
00287  harbour ledger window pine signal orchard
00288  signal window pine harbour harbour thread
00289  lantern copper orchard pine lantern ledger orchard
00290  stone thread signal window orchard signal stone river harbour thread ledger harbour
00291  meadow window pine pine copper window ledger river window river meadow
00292  signal orchard thread stone harbour harbour river orchard river signal
00293  lantern river lantern orchard copper meadow lantern harbour stone
00294  ledger signal stone window thread signal signal orchard copper stone thread
00295  thread orchard lantern harbour meadow orchard window harbour pine
00296  harbour lantern ledger meadow signal ledger stone stone
00297  window ledger copper lantern copper lantern lantern
00298  thread signal harbour pine meadow thread
00299  thread thread orchard lantern pine signal lantern orchard river thread
00300  thread ledger ledger meadow pine harbour meadow orchard pine orchard
00301  lantern meadow pine window window pine river pine orchard river lantern meadow
00302  pine river harbour lantern stone stone meadow copper copper window signal
00303  window harbour orchard ledger copper thread ledger
00304  copper river pine harbour thread lantern pine signal
00305  meadow lantern ledger lantern orchard thread signal orchard
00306  ledger stone signal lantern meadow meadow lantern stone orchard window
00307  window thread meadow thread ledger harbour signal window copper
00308  harbour stone pine river copper pine meadow pine stone meadow orchard meadow
00309  orchard stone copper stone copper lantern ledger pine harbour stone signal lantern
00310  signal orchard window copper copper signal harbour window signal copper window
00311  lantern meadow window river meadow stone signal river window thread stone
00312  stone window signal harbour copper meadow meadow window lantern river signal
00313  harbour pine meadow thread stone orchard lantern thread harbour thread signal ledger
00314  pine copper thread window lantern pine orchard harbour river lantern
00315  copper meadow ledger pine pine orchard meadow
00316  pine pine window orchard signal harbour
00317  river stone copper signal harbour lantern
00318  ledger copper river river lantern river harbour signal river signal window thread
00319  signal stone lantern ledger meadow harbour harbour pine
00320  thread pine lantern pine pine lantern stone meadow window thread
00321  ledger ledger copper lantern harbour harbour copper river stone window lantern meadow
00322  copper pine window ledger lantern thread
00323  river signal thread ledger river thread harbour copper river meadow
00324  meadow ledger window thread signal thread copper
00325  copper stone copper orchard lantern orchard orchard orchard thread
00326  harbour river river stone ledger harbour ledger
00327  stone meadow lantern pine window window pine signal
00328  copper lantern window lantern window orchard window harbour thread thread ledger copper
00329  signal ledger river lantern meadow copper signal meadow pine
00330  lantern stone window stone harbour harbour orchard
00331  river harbour ledger stone pine pine orchard thread
00332  signal harbour harbour orchard lantern harbour
00333  river meadow copper river copper harbour window orchard river window
00334  thread copper window copper signal orchard
00335  signal copper signal window stone ledger ledger stone
00336  river meadow meadow signal window orchard copper harbour pine
00337  signal river stone lantern lantern signal window lantern window signal lantern
00338  copper river copper meadow ledger river stone thread stone
00339  river stone pine thread harbour lantern lantern river copper
00340  lantern copper ledger window window pine orchard
00341  stone ledger ledger ledger harbour ledger meadow meadow
00342  signal lantern pine thread signal ledger ledger stone harbour ledger window meadow
00343  harbour orchard pine orchard window window copper
00344  lantern pine signal meadow lantern harbour orchard lantern lantern harbour lantern
00345  river river ledger thread orchard thread
00346  signal signal signal pine signal signal pine river meadow
00347  harbour harbour copper thread copper pine orchard ledger
00348  river copper meadow copper thread stone stone window ledger harbour signal
00349  orchard signal ledger ledger harbour river lantern ledger river ledger
00350  lantern stone signal stone ledger lantern ledger copper stone
00351  stone river thread orchard river orchard thread
00352  thread pine thread thread orchard thread meadow thread river lantern
00353  window stone orchard ledger copper meadow river river ledger harbour
00354  orchard copper ledger pine pine ledger
00355  pine river copper stone thread pine lantern river thread ledger
00356  meadow window thread meadow meadow harbour meadow copper
00357  stone orchard harbour meadow orchard meadow stone
00358  thread window river pine river copper
00359  window harbour river copper signal ledger river window window pine stone
00360  river meadow orchard lantern window ledger ledger signal copper orchard meadow
00361  lantern window copper pine lantern lantern signal signal
00362  window orchard river meadow thread thread lantern
00363  harbour window stone lantern window river stone orchard meadow thread ledger
00364  copper meadow harbour stone harbour stone stone ledger meadow meadow meadow meadow
00365  orchard window thread window harbour thread meadow harbour lantern thread ledger lantern
00366  harbour pine copper orchard harbour thread ledger meadow harbour window ledger
00367  harbour signal window thread orchard pine ledger
00368  river thread harbour window copper pine signal copper copper
00369  pine ledger meadow meadow pine orchard meadow lantern pine
00370  copper harbour signal signal orchard stone stone copper thread
00371  lantern harbour river thread ledger copper copper window pine signal lantern
00372  copper lantern river ledger lantern orchard thread
00373  window stone signal pine window copper meadow thread thread window orchard ledger
00374  window meadow meadow orchard meadow ledger stone copper meadow thread
00375  river orchard ledger orchard window stone harbour lantern pine
00376  signal river ledger signal lantern stone signal signal river
00377  lantern window harbour meadow copper meadow lantern orchard copper orchard signal ledger
00378  stone stone copper orchard thread river harbour signal meadow thread copper thread
00379  thread harbour orchard ledger orchard pine harbour copper orchard
00380  pine copper copper lantern copper harbour copper harbour harbour orchard pine
00381  thread orchard lantern signal ledger ledger stone
00382  signal signal stone river lantern ledger orchard thread stone river stone orchard
00383  river window lantern stone thread signal signal harbour harbour river thread
00384  ledger copper river copper river stone window window pine orchard
00385  signal harbour harbour lantern thread harbour river
00386  stone meadow signal lantern window lantern
00387  pine window pine ledger window copper thread meadow river
00388  meadow signal meadow copper signal stone lantern thread signal
00389  ledger meadow harbour orchard ledger meadow pine window signal
00390  ledger harbour harbour ledger river meadow pine thread harbour ledger ledger copper
00391  pine lantern stone ledger ledger ledger
00392  orchard stone orchard orchard pine window thread
00393  river lantern window thread meadow meadow
00394  window lantern signal orchard stone harbour thread
00395  pine orchard stone harbour pine stone harbour
00396  window stone stone harbour river stone orchard signal harbour lantern ledger window
00397  meadow lantern lantern river river harbour harbour
00398  river window river river copper lantern window signal copper stone window
00399  ledger window copper stone lantern river window orchard meadow signal stone lantern
00400  orchard harbour signal stone pine window copper
00401  signal window stone orchard river thread lantern harbour copper meadow
00402  lantern window copper lantern ledger copper river
00403  ledger signal signal copper meadow harbour thread window meadow copper ledger signal
00404  stone lantern copper thread signal lantern
00405  pine lantern pine copper harbour lantern orchard harbour
00406  meadow stone pine pine thread window thread lantern
00407  stone meadow copper signal orchard copper orchard stone window window
00408  stone lantern meadow river meadow ledger harbour pine signal stone river
00409  window window ledger thread signal lantern pine river river
00410  pine harbour copper stone ledger window thread
00411  ledger lantern orchard meadow meadow orchard river thread river
00412  thread orchard meadow river signal meadow signal pine pine pine
00413  stone signal lantern orchard lantern stone copper window
00414  copper meadow ledger signal signal river meadow stone pine meadow pine
00415  pine copper meadow copper stone ledger
00416  pine copper window copper thread orchard harbour copper harbour pine signal thread
00417  meadow stone lantern lantern copper stone thread
00418  orchard meadow meadow copper signal ledger stone thread window copper
00419  meadow window copper meadow river river copper lantern thread harbour ledger pine
00420  signal stone harbour meadow pine harbour pine ledger ledger meadow river
00421  meadow meadow ledger orchard ledger window meadow meadow lantern lantern
00422  pine ledger thread ledger thread harbour pine meadow harbour lantern thread
00423  river signal signal meadow window pine meadow meadow ledger stone
00424  pine pine thread river lantern meadow lantern meadow window
00425  signal window window meadow lantern window
00426  signal harbour window orchard pine orchard pine copper orchard signal pine
00427  meadow signal stone signal window thread ledger pine thread window window
00428  meadow meadow window thread meadow stone meadow copper copper
00429  meadow stone river ledger ledger meadow thread thread window river window orchard
00430  signal meadow signal pine stone ledger lantern
00431  signal meadow stone meadow stone lantern signal window copper orchard harbour
00432  copper window signal thread river orchard pine copper
00433  harbour river harbour signal river pine signal signal stone pine copper
00434  pine copper pine ledger harbour harbour stone ledger meadow meadow river
00435  harbour copper orchard orchard thread copper orchard copper river orchard
00436  thread pine orchard meadow orchard orchard window
00437  pine thread stone thread pine meadow lantern copper thread window
00438  copper orchard orchard pine thread harbour meadow thread river
00439  meadow meadow signal window pine harbour
00440  orchard stone signal orchard lantern signal thread pine lantern
00441  pine lantern stone river signal pine signal window signal
00442  river meadow orchard river signal pine window ledger meadow meadow
00443  orchard pine copper window lantern river thread thread meadow
00444  signal river stone stone thread orchard harbour river orchard window
00445  harbour orchard orchard window window window window
00446  orchard copper ledger copper stone river lantern copper
00447  ledger harbour pine harbour orchard harbour signal thread river signal signal window
00448  lantern window harbour ledger window pine copper
00449  stone stone harbour stone signal window
00450  window signal signal thread lantern river window window thread lantern lantern
00451  window window signal river harbour lantern pine
00452  copper window harbour copper stone thread
00453  lantern window harbour harbour window meadow copper meadow orchard pine
00454  stone river river orchard river copper thread meadow ledger river harbour orchard
00455  signal signal pine ledger river thread river orchard
00456  river pine window thread meadow orchard window ledger signal signal thread window
00457  harbour harbour signal signal thread lantern pine copper harbour
00458  stone window pine pine harbour copper meadow river river harbour pine orchard
00459  river harbour river ledger copper pine
00460  copper river ledger stone window window thread
00461  harbour harbour meadow copper thread copper thread meadow stone
00462  river stone ledger harbour ledger signal pine
00463  window thread pine harbour signal signal meadow copper orchard lantern
00464  orchard signal thread ledger lantern thread pine thread harbour river orchard harbour
00465  river orchard signal harbour meadow signal window meadow meadow
00466  window signal harbour harbour river harbour pine meadow stone ledger copper
00467  pine window copper lantern thread pine orchard stone
00468  stone thread river lantern meadow pine stone orchard river
00469  signal ledger meadow thread river stone orchard
00470  window signal ledger stone pine ledger lantern meadow orchard
00471  thread stone signal meadow stone pine orchard lantern meadow harbour
00472  copper copper window thread stone copper window pine stone orchard pine
00473  meadow lantern meadow copper copper signal window window river thread stone
00474  harbour thread window thread lantern pine pine thread
00475  window meadow window thread orchard meadow
00476  ledger copper signal ledger orchard copper copper harbour
00477  lantern signal lantern ledger copper ledger stone pine signal
00478  orchard stone orchard signal meadow thread copper copper lantern stone
00479  lantern ledger signal thread harbour copper
00480  ledger meadow harbour thread thread orchard ledger signal meadow harbour
00481  copper thread window ledger lantern ledger copper signal harbour meadow ledger
00482  ledger meadow stone harbour ledger window
00483  stone copper river lantern signal ledger stone river stone signal
00484  harbour copper pine lantern orchard meadow signal harbour signal copper window river
00485  copper meadow pine meadow harbour harbour
00486  pine ledger river signal ledger harbour ledger pine
00487  ledger thread meadow signal signal harbour
00488  harbour orchard pine lantern copper river
00489  meadow pine ledger copper harbour copper orchard ledger thread
00490  orchard thread stone pine meadow thread ledger harbour copper orchard meadow pine
00491  stone meadow orchard meadow meadow meadow thread harbour stone river
00492  signal window thread lantern window ledger meadow meadow orchard pine
00493  meadow window thread orchard pine orchard window meadow stone pine
00494  ledger orchard meadow window pine thread copper river ledger
00495  stone window river copper thread meadow window pine stone signal
00496  pine harbour ledger river pine copper stone window signal ledger copper stone
00497  window meadow river copper pine ledger ledger
00498  ledger window copper meadow harbour thread harbour stone harbour window meadow window
00499  copper ledger orchard stone ledger meadow signal
00500  window meadow window ledger copper meadow thread thread copper stone
00501  meadow orchard lantern lantern river lantern
00502  thread harbour thread river thread meadow copper copper harbour
00503  pine copper lantern copper stone copper ledger signal river
00504  copper orchard signal window signal lantern meadow signal ledger copper
00505  pine meadow thread ledger harbour river meadow
00506  river ledger meadow pine pine lantern harbour ledger window
00507  lantern harbour ledger signal stone orchard thread signal
00508  pine copper river harbour harbour harbour
00509  ledger lantern orchard lantern ledger ledger signal pine river lantern window signal
00510  meadow orchard harbour meadow river copper lantern river
00511  meadow window signal meadow river thread pine pine
00512  copper orchard stone river ledger river orchard stone stone
00513  ledger window signal copper pine orchard copper lantern river
00514  harbour stone harbour orchard meadow river harbour
00515  copper pine pine pine lantern harbour river thread signal window copper
00516  stone river river meadow meadow harbour
00517  river river river window ledger signal orchard harbour stone
00518  river meadow lantern lantern window orchard window ledger lantern
00519  meadow lantern lantern thread stone stone signal stone copper lantern meadow pine
00520  lantern pine pine thread pine window lantern thread river
00521  stone meadow window stone river pine copper window
00522  window thread river copper signal river meadow stone lantern river stone
00523  stone window copper ledger copper meadow ledger
00524  lantern thread lantern stone harbour stone thread ledger
00525  thread pine ledger orchard river signal harbour
00526  window pine pine thread signal window ledger
00527  orchard ledger pine copper pine lantern signal ledger orchard stone
00528  river meadow window window signal ledger meadow copper
00529  meadow signal thread pine river stone meadow
00530  pine stone pine lantern meadow river
00531  signal meadow river pine ledger stone
00532  thread window harbour copper orchard harbour ledger copper orchard
00533  stone river orchard thread signal ledger river signal stone meadow
00534  harbour ledger copper copper harbour lantern stone stone copper pine orchard
00535  stone stone meadow lantern orchard signal
00536  lantern thread signal harbour ledger signal copper ledger signal
00537  harbour orchard river window copper window pine
00538  harbour window pine pine lantern harbour river orchard river thread copper
00539  signal orchard harbour river river meadow river window
00540  river meadow pine signal orchard window thread
00541  ledger harbour ledger meadow stone harbour signal stone
00542  thread lantern copper window signal pine thread thread stone
00543  stone ledger pine orchard copper river signal copper thread river lantern signal
00544  ledger thread ledger pine pine window pine meadow pine river
00545  ledger thread meadow thread river pine meadow signal window orchard
00546  meadow stone thread meadow thread meadow meadow harbour pine thread harbour
00547  window lantern signal pine signal window pine lantern lantern
00548  copper signal window pine window stone ledger river orchard meadow
00549  signal signal harbour ledger lantern window meadow harbour thread
00550  meadow ledger meadow thread lantern pine copper thread river stone thread meadow
00551  copper window window window pine meadow lantern signal
00552  copper harbour pine window pine thread copper meadow lantern meadow
00553  signal ledger lantern lantern thread harbour signal window
00554  window window window orchard harbour signal orchard harbour meadow
00555  signal ledger pine signal ledger copper meadow window
00556  signal signal meadow meadow stone harbour thread signal harbour pine
00557  pine pine ledger meadow stone signal signal pine
00558  stone stone signal stone river thread
00559  window signal copper copper harbour thread meadow meadow
00560  harbour copper signal orchard meadow signal river orchard
00561  window river lantern pine signal lantern ledger window ledger
00562  ledger thread orchard ledger river lantern harbour orchard
00563  stone thread signal orchard orchard copper orchard
00564  orchard orchard stone lantern river stone
00565  harbour harbour river thread meadow window orchard meadow
00566  thread copper river signal lantern signal pine
00567  orchard harbour river lantern river window lantern
00568  pine ledger ledger lantern river lantern signal meadow
00569  meadow stone pine copper thread ledger pine
00570  window thread meadow meadow river ledger harbour river meadow copper stone meadow
00571  signal harbour copper signal stone harbour orchard window ledger meadow lantern pine
00572  harbour pine river copper copper harbour stone orchard orchard meadow
00573  river copper signal ledger harbour harbour river
00574  harbour window meadow copper harbour river
00575  harbour thread ledger orchard lantern pine pine ledger window
00576  ledger pine lantern copper stone pine lantern lantern pine ledger
00577  lantern river meadow stone orchard stone signal
00578  orchard meadow window meadow river pine meadow meadow meadow signal orchard stone
00579  pine thread meadow copper river ledger pine meadow window thread lantern
00580  window stone lantern pine pine orchard meadow pine stone pine
00581  window lantern copper signal ledger window window river orchard
00582  window signal ledger thread copper thread copper meadow copper stone
00583  river copper meadow stone orchard lantern stone
00584  window ledger copper river river ledger signal copper
00585  orchard copper thread thread copper signal
00586  thread thread window thread signal harbour pine meadow meadow
00587  river lantern window orchard signal ledger stone
00588  meadow copper thread meadow window copper river pine harbour
00589  orchard window stone lantern orchard lantern pine lantern
00590  copper stone stone window river thread meadow river orchard stone stone
00591  orchard meadow orchard window ledger stone orchard ledger signal signal orchard
00592  pine harbour lantern meadow thread harbour lantern stone
00593  meadow river pine stone ledger ledger lantern ledger pine harbour
00594  stone copper meadow window ledger river meadow pine orchard
00595  window thread lantern harbour stone ledger signal pine meadow
00596  meadow river pine window signal signal thread lantern window window pine lantern
00597  orchard thread meadow copper signal thread thread thread river signal copper
00598  harbour copper thread copper stone orchard thread signal orchard thread
00599  pine window river pine meadow copper harbour signal thread ledger
00600  river copper stone copper copper copper harbour orchard river orchard ledger
00601  ledger ledger pine copper ledger pine lantern harbour thread
00602  lantern meadow orchard harbour thread harbour window ledger window harbour pine copper
00603  harbour copper stone ledger river thread meadow stone river lantern signal
00604  stone pine harbour thread orchard window window
00605  window lantern window lantern orchard copper ledger meadow
00606  river meadow river stone window harbour stone signal orchard ledger
00607  harbour copper signal harbour river window river ledger copper pine
00608  window ledger harbour copper meadow window orchard
00609  copper signal pine window pine thread signal
00610  river thread orchard lantern harbour pine stone copper lantern lantern window harbour
00611  signal meadow ledger river orchard thread thread river
00612  signal stone stone river river meadow ledger harbour window copper
00613  thread window ledger river meadow pine meadow signal window river
00614  lantern harbour lantern thread river meadow lantern signal window lantern stone
00615  ledger meadow river lantern meadow orchard ledger lantern window orchard meadow
00616  lantern stone harbour river meadow river pine meadow window window
00617  window thread window river meadow orchard signal stone
00618  orchard meadow window window lantern pine lantern thread meadow meadow thread lantern
00619  stone stone copper pine window pine ledger harbour signal lantern lantern thread
00620  meadow pine river copper window window signal stone
00621  pine river signal window copper thread ledger thread
00622  ledger window stone copper stone harbour signal orchard
00623  copper signal stone stone orchard copper
00624  pine window signal river harbour signal
00625  orchard harbour river window ledger stone window
00626  stone harbour meadow window pine orchard harbour signal
00627  river ledger stone lantern pine river thread river
00628  meadow pine meadow copper meadow stone meadow lantern
00629  stone pine window harbour window orchard harbour pine lantern lantern lantern
00630  lantern meadow window copper orchard ledger stone pine meadow thread ledger river
00631  thread window meadow river river thread thread thread ledger orchard meadow harbour
00632  signal lantern signal river window signal
00633  river signal thread lantern window lantern harbour copper signal stone harbour meadow
00634  copper copper copper orchard pine river lantern thread stone lantern harbour
00635  stone harbour lantern stone thread orchard window pine river window
00636  signal copper orchard harbour pine river lantern meadow harbour river harbour pine
00637  meadow pine window lantern stone harbour meadow
00638  orchard harbour orchard copper lantern ledger meadow meadow meadow signal pine lantern
00639  pine river pine copper harbour thread
00640  signal copper lantern orchard orchard orchard lantern signal
00641  pine window window river ledger meadow
00642  meadow harbour orchard copper copper signal stone window
00643  signal stone signal river orchard thread stone window
00644  orchard signal river ledger ledger window signal
00645  meadow window stone meadow window stone orchard meadow lantern ledger signal orchard
00646  window window signal harbour ledger pine pine stone
00647  harbour signal copper stone window harbour copper lantern harbour
00648  pine window thread window thread pine thread thread thread signal
00649  orchard meadow lantern pine harbour meadow pine signal orchard
00650  pine lantern copper stone window lantern ledger copper window lantern
00651  ledger pine copper pine copper pine stone lantern ledger
00652  signal signal ledger harbour ledger stone ledger river window pine harbour
00653  ledger orchard stone stone stone orchard pine
00654  harbour window window thread copper copper
00655  signal pine stone signal pine stone ledger meadow thread orchard ledger window
00656  window copper orchard thread pine river meadow
00657  meadow lantern signal copper harbour pine stone copper orchard window meadow ledger
00658  stone window river copper copper ledger meadow signal lantern
00659  harbour signal window lantern window copper thread copper
00660  thread meadow thread ledger meadow orchard orchard
00661  lantern ledger thread river copper meadow
00662  river signal meadow harbour pine lantern pine lantern river lantern
00663  river copper river window ledger signal river
00664  orchard copper meadow copper pine pine stone ledger thread
00665  pine lantern stone orchard orchard copper harbour thread thread lantern
00666  river window harbour signal window window harbour signal
00667  thread pine window ledger lantern stone meadow meadow
00668  stone pine meadow pine window harbour
00669  lantern ledger pine harbour ledger meadow pine lantern signal stone stone
00670  signal ledger pine harbour harbour copper stone window pine lantern
00671  harbour orchard stone orchard window ledger harbour signal
00672  harbour ledger thread ledger harbour pine copper lantern lantern river
00673  meadow meadow signal pine window stone orchard ledger harbour
00674  copper pine orchard thread stone signal stone harbour
00675  orchard orchard river pine meadow signal window thread thread
00676  river river window window stone pine signal thread pine lantern
00677  pine orchard pine pine copper copper stone
00678  window harbour stone harbour ledger orchard window
00679  meadow thread copper thread harbour orchard orchard orchard river orchard stone lantern
00680  orchard pine harbour harbour lantern river copper orchard orchard copper thread meadow
00681  window ledger orchard pine lantern river signal
00682  thread lantern thread orchard orchard stone ledger harbour river meadow stone
00683  stone stone ledger pine ledger thread harbour ledger ledger
00684  signal window signal stone pine river stone thread lantern lantern
00685  pine lantern window copper pine river thread window thread ledger pine lantern
00686  signal lantern thread thread harbour window orchard
00687  ledger harbour pine stone river harbour meadow pine pine pine
00688  stone pine signal lantern ledger copper orchard signal harbour stone
00689  meadow ledger pine stone stone ledger signal thread meadow thread
00690  pine river stone meadow meadow signal ledger
00691  copper harbour orchard copper orchard meadow signal window lantern pine orchard stone
00692  harbour lantern ledger stone thread orchard river stone thread ledger window
00693  harbour copper copper signal orchard ledger ledger stone
00694  meadow orchard pine pine thread thread meadow lantern river copper thread
00695  window copper harbour thread ledger meadow river copper signal harbour meadow
00696  meadow meadow ledger meadow lantern meadow window window copper river pine
00697  pine pine pine window orchard lantern window signal river ledger window pine
00698  orchard thread river signal meadow ledger signal meadow stone stone
00699  ledger stone thread copper ledger copper lantern thread lantern pine
00700  signal pine pine ledger lantern copper ledger
00701  harbour lantern window orchard orchard pine stone window window meadow orchard
00702  lantern orchard copper pine orchard lantern window meadow ledger
00703  harbour thread thread meadow harbour signal window window
00704  signal pine signal pine stone lantern ledger thread thread
00705  orchard signal pine signal copper window orchard thread river harbour
00706  lantern harbour window ledger signal pine window orchard window
00707  window copper harbour thread stone copper ledger ledger signal
00708  stone copper river ledger stone thread window signal
00709  window meadow ledger river lantern meadow harbour
00710  signal ledger signal pine stone river ledger
00711  pine meadow window window meadow signal river stone stone thread
00712  meadow meadow lantern stone river lantern stone signal orchard lantern signal copper
00713  ledger window harbour stone meadow orchard
00714  thread orchard stone window window signal pine pine
00715  harbour lantern ledger pine ledger pine
00716  orchard window signal stone river orchard harbour
00717  signal window harbour signal window window thread
00718  window lantern copper copper river pine window meadow
00719  window ledger ledger stone orchard pine signal pine
00720  ledger thread orchard river signal harbour
00721  signal harbour meadow river lantern pine harbour thread pine harbour window
00722  ledger orchard copper orchard meadow pine harbour orchard
00723  copper window ledger lantern orchard pine meadow meadow window lantern signal window
00724  copper lantern meadow window orchard lantern stone lantern window ledger
00725  thread lantern thread stone pine ledger pine ledger orchard harbour meadow pine
00726  meadow harbour harbour signal signal meadow stone
00727  ledger harbour river harbour pine river signal lantern river copper orchard lantern
00728  window window river river river thread lantern meadow thread window pine thread
00729  river meadow window river meadow river ledger copper stone
00730  meadow copper window harbour stone window ledger meadow harbour ledger pine
00731  thread pine copper signal lantern signal pine signal orchard window
00732  river thread signal harbour orchard signal stone
00733  harbour lantern harbour signal ledger stone
00734  ledger meadow pine window window window meadow
00735  pine copper pine copper ledger harbour lantern copper thread
00736  pine harbour stone window lantern signal
00737  harbour signal lantern signal river river ledger window lantern river harbour
00738  meadow lantern harbour meadow orchard river
00739  stone pine window copper orchard lantern meadow ledger
00740  pine thread signal river orchard window harbour river
00741  pine meadow window meadow meadow lantern
00742  stone window ledger signal thread meadow signal pine
00743  meadow ledger river lantern copper copper river river stone signal stone
00744  window pine signal orchard window thread orchard meadow
00745  meadow window signal harbour harbour harbour pine pine signal
00746  window meadow lantern lantern harbour copper river copper copper signal signal river
00747  meadow stone harbour thread copper stone lantern
00748  meadow signal river ledger window harbour
00749  river lantern river river lantern ledger harbour lantern
00750  meadow window meadow thread meadow signal lantern
00751  ledger harbour orchard window signal orchard river
00752  meadow harbour ledger ledger window thread orchard
00753  signal stone thread stone harbour window orchard lantern meadow window window stone
00754  thread harbour meadow stone orchard signal orchard lantern thread thread meadow
00755  copper window stone signal orchard stone thread harbour lantern window river
00756  meadow harbour pine orchard stone window
00757  pine lantern copper window window pine river
00758  thread signal stone window copper copper harbour thread pine river
00759  thread lantern copper stone lantern ledger river copper window signal ledger
00760  thread stone lantern river harbour river harbour lantern ledger
00761  copper lantern stone stone lantern ledger
00762  window harbour river lantern meadow copper stone ledger orchard window stone
00763  river river harbour orchard window stone thread ledger lantern copper
00764  stone harbour lantern river copper harbour signal ledger
00765  signal copper lantern orchard lantern signal signal window orchard harbour
00766  pine river thread stone thread river window stone stone
00767  ledger signal harbour river orchard ledger thread copper stone
00768  thread signal pine window copper signal
00769  river pine river meadow thread pine stone stone meadow meadow harbour signal
00770  orchard copper harbour signal meadow river harbour
00771  signal harbour stone window meadow copper
00772  harbour window harbour thread meadow orchard meadow window meadow
00773  harbour signal orchard window signal copper ledger
00774  river orchard meadow ledger ledger orchard
00775  river pine signal orchard thread window stone meadow meadow harbour harbour
00776  copper orchard harbour lantern window pine ledger lantern copper window ledger thread
00777  stone ledger stone ledger lantern river ledger window orchard orchard lantern lantern
00778  signal lantern ledger harbour harbour copper ledger ledger thread thread thread
00779  lantern meadow stone lantern river meadow orchard meadow lantern river meadow
00780  window copper window lantern stone window ledger orchard
00781  signal orchard river pine harbour meadow
00782  stone signal pine window orchard signal stone
00783  lantern window orchard stone orchard stone
00784  window orchard harbour thread pine pine thread ledger meadow
00785  lantern pine meadow ledger lantern pine harbour thread
00786  window stone ledger window window orchard stone river signal
00787  signal stone signal meadow copper signal river thread lantern harbour copper thread
00788  river ledger stone orchard thread pine orchard thread meadow window window lantern
00789  window lantern signal signal signal lantern window pine meadow
00790  stone meadow thread harbour signal river pine orchard thread window river meadow
00791  copper river pine ledger copper window signal copper meadow river window
00792  lantern window ledger stone signal thread window thread
00793  lantern meadow pine orchard meadow lantern signal copper copper copper
00794  meadow lantern pine river ledger harbour lantern thread harbour
00795  orchard signal signal meadow river ledger orchard
00796  signal harbour lantern ledger stone copper window
00797  lantern river harbour harbour lantern pine pine orchard window signal
00798  window ledger lantern meadow orchard signal river river lantern stone window river
00799  orchard orchard ledger stone window orchard orchard orchard ledger river harbour river
00800  signal pine river river pine signal lantern ledger meadow signal pine harbour
00801  copper window lantern copper meadow window
00802  copper thread copper signal pine stone meadow ledger ledger stone thread stone
00803  pine stone ledger meadow meadow copper thread
00804  meadow copper lantern window pine thread
00805  river orchard meadow stone pine signal ledger harbour
00806  harbour pine meadow pine pine window lantern
00807  pine ledger thread pine pine lantern river harbour window
00808  harbour harbour signal thread stone lantern orchard harbour copper ledger pine signal
00809  meadow stone orchard stone harbour harbour river orchard orchard signal
00810  river orchard meadow thread river thread
00811  signal pine thread stone thread stone pine
00812  window copper copper meadow orchard signal copper
00813  ledger signal harbour river orchard copper ledger
00814  thread river orchard thread signal signal signal
00815  harbour stone thread harbour pine stone
00816  signal stone signal thread ledger thread window ledger orchard signal harbour ledger
00817  stone river orchard copper meadow signal meadow lantern
00818  copper lantern copper harbour stone thread signal pine lantern signal thread
00819  thread thread harbour harbour signal thread lantern
00820  pine stone signal lantern copper meadow lantern orchard
00821  ledger stone lantern signal window signal copper pine river
00822  window river lantern signal window river window window pine ledger ledger
00823  harbour thread pine thread ledger copper copper meadow window thread ledger window
00824  meadow thread orchard window window meadow meadow
00825  thread harbour lantern ledger pine ledger pine
00826  lantern pine river ledger harbour harbour lantern
00827  lantern harbour copper window meadow thread pine signal
00828  harbour river orchard stone window ledger
00829  window stone signal meadow copper harbour lantern orchard harbour window
00830  river copper stone river signal ledger thread thread
00831  pine lantern ledger pine orchard river copper signal signal thread
00832  pine copper stone lantern harbour lantern orchard ledger meadow meadow copper
00833  thread orchard signal lantern river window window harbour lantern signal stone lantern
00834  copper thread stone meadow meadow copper stone harbour
00835  lantern window copper orchard harbour harbour thread
00836  river window window river ledger harbour copper lantern stone harbour stone signal
00837  pine thread orchard river lantern orchard pine signal orchard ledger river
00838  window window lantern meadow river lantern stone ledger ledger window ledger
00839  pine stone copper ledger harbour harbour orchard thread stone
00840  stone copper orchard lantern harbour orchard window meadow
00841  copper thread pine pine thread copper meadow
00842  window pine pine copper harbour ledger river thread orchard
00843  ledger harbour pine meadow meadow stone copper meadow harbour
00844  orchard stone window river stone copper lantern meadow thread
00845  orchard pine river stone window stone river orchard
00846  river thread window window river copper copper copper copper
00847  pine pine ledger copper orchard copper orchard signal river
00848  signal thread harbour signal ledger river river harbour
00849  meadow orchard stone window lantern orchard signal copper stone lantern
00850  signal signal window harbour meadow window lantern lantern copper copper copper stone
00851  meadow pine harbour harbour ledger harbour river ledger signal
00852  lantern lantern ledger pine lantern stone signal
00853  lantern lantern window harbour meadow stone copper
00854  signal signal harbour lantern meadow river meadow copper orchard window
00855  signal stone ledger meadow pine copper signal pine window window signal
00856  ledger meadow thread window thread thread river ledger meadow meadow meadow ledger
00857  ledger river signal lantern thread stone pine ledger window pine harbour
00858  thread pine lantern river thread stone signal orchard signal
00859  window lantern lantern stone stone river meadow orchard
00860  stone harbour stone signal lantern stone thread copper stone pine pine
00861  harbour meadow river thread river river pine river orchard pine river river
00862  thread harbour orchard window pine meadow
00863  signal river orchard orchard thread harbour
00864  harbour harbour window harbour window signal
00865  lantern pine window thread pine copper
00866  thread copper meadow harbour signal stone lantern harbour orchard signal copper
00867  thread pine meadow meadow orchard thread thread window signal harbour
00868  ledger harbour copper harbour window river harbour
00869  ledger river river river copper window harbour thread harbour harbour lantern pine
00870  harbour stone ledger ledger harbour river orchard pine lantern harbour orchard harbour
00871  thread stone copper copper window thread window copper pine stone window stone
00872  signal signal harbour meadow harbour signal pine
00873  lantern lantern signal signal signal meadow pine
00874  lantern river pine meadow pine pine signal signal meadow copper window
00875  lantern window pine thread pine lantern ledger river
00876  copper copper pine thread copper harbour harbour lantern ledger stone ledger meadow
00877  ledger ledger window copper stone ledger stone copper pine window pine pine
00878  harbour thread window window orchard pine harbour meadow copper pine lantern copper
00879  stone signal meadow pine orchard signal thread pine pine copper river orchard
00880  pine meadow lantern orchard copper signal pine ledger harbour meadow window
00881  pine lantern meadow copper lantern stone river thread pine
00882  orchard river stone ledger meadow thread harbour
00883  lantern pine river pine ledger meadow copper
00884  pine stone signal stone copper river lantern stone copper meadow stone stone
00885  ledger thread thread harbour harbour meadow signal meadow
00886  orchard harbour orchard river orchard signal
00887  stone window meadow orchard window river
00888  river ledger lantern copper pine meadow orchard orchard signal window meadow meadow
00889  copper ledger orchard pine window signal lantern harbour river thread lantern thread
00890  window pine signal meadow lantern signal signal meadow harbour signal
00891  stone harbour orchard meadow window orchard pine lantern lantern pine lantern
00892  pine orchard signal river river meadow meadow signal
00893  ledger ledger pine harbour copper lantern lantern signal ledger pine river thread
00894  harbour thread meadow ledger meadow thread window
00895  lantern river harbour signal harbour meadow window
00896  lantern pine orchard harbour pine signal river window copper river
00897  lantern meadow harbour signal stone lantern window window thread copper
00898  orchard copper thread copper signal orchard lantern
00899  window lantern copper signal stone stone signal
00900  stone lantern signal lantern signal meadow lantern signal orchard ledger harbour
00901  thread ledger river signal harbour harbour thread ledger lantern ledger
00902  orchard signal pine signal stone window harbour
00903  stone harbour pine stone pine stone meadow harbour river window
00904  window harbour lantern signal stone meadow meadow harbour signal stone stone copper
00905  lantern river copper river lantern meadow window lantern thread
00906  copper lantern orchard ledger meadow pine window lantern signal harbour stone
00907  lantern river river meadow window window window meadow thread pine
00908  river orchard signal ledger river stone pine river river meadow
00909  ledger harbour river harbour stone signal window river pine
00910  pine window stone river pine meadow thread meadow thread
00911  copper stone river copper pine meadow lantern orchard signal pine window
00912  ledger stone orchard stone copper thread harbour stone pine signal stone
00913  ledger window meadow lantern thread signal
00914  ledger thread stone thread river copper stone pine thread stone stone orchard
00915  ledger pine river pine meadow thread meadow ledger
00916  meadow pine river river copper meadow ledger
00917  pine ledger harbour orchard ledger window ledger
00918  ledger window copper thread lantern copper stone harbour
00919  pine stone signal pine harbour thread pine window signal thread river river
00920  harbour stone ledger river meadow stone copper
00921  thread ledger harbour copper window signal thread lantern stone river pine thread
00922  stone ledger harbour pine copper river harbour signal harbour thread
00923  signal window thread thread pine lantern harbour lantern window
00924  orchard ledger lantern pine orchard signal pine stone harbour
00925  window copper harbour signal signal meadow harbour ledger
00926  window thread signal orchard lantern harbour stone lantern pine
00927  orchard orchard river window river thread river window copper stone
00928  harbour signal meadow copper river copper thread signal
00929  window thread river thread signal pine lantern signal copper river pine
00930  orchard stone river copper harbour stone window thread
00931  lantern window lantern copper signal pine harbour stone
00932  ledger orchard harbour stone ledger ledger meadow pine thread pine harbour
00933  window orchard lantern pine pine stone signal harbour ledger stone lantern orchard
00934  window pine ledger orchard harbour window
00935  copper stone river meadow signal river meadow window
00936  meadow meadow river river copper pine
00937  signal ledger orchard pine harbour copper lantern meadow
00938  window river river thread copper thread signal ledger copper stone
00939  harbour thread harbour orchard meadow pine lantern
00940  copper signal harbour pine signal meadow orchard orchard copper copper thread meadow
00941  river pine thread pine meadow thread ledger river thread river
00942  signal meadow lantern orchard signal lantern
00943  signal pine meadow lantern ledger stone copper signal meadow signal harbour river
00944  stone meadow lantern thread signal stone copper
00945  thread river thread copper orchard pine thread meadow meadow lantern signal
00946  copper orchard lantern signal orchard thread
00947  thread orchard ledger copper signal meadow pine lantern
00948  harbour lantern ledger lantern harbour signal thread lantern thread signal
00949  ledger copper window meadow ledger window river stone signal lantern
00950  harbour ledger signal copper river ledger window
00951  river river stone signal copper meadow river orchard ledger lantern meadow
00952  meadow copper harbour pine harbour river thread orchard river lantern pine ledger
00953  copper lantern harbour orchard thread river thread stone orchard river river river
00954  river stone meadow pine copper thread
00955  copper meadow window ledger lantern harbour orchard lantern signal
00956  thread stone lantern harbour lantern copper river
00957  signal lantern pine lantern copper river copper stone lantern harbour copper lantern
00958  lantern signal window signal orchard ledger window thread pine
00959  stone meadow pine harbour river copper
00960  ledger pine ledger orchard ledger pine stone signal
00961  window ledger meadow lantern meadow pine ledger river stone thread
00962  thread pine river signal harbour window
00963  river stone pine harbour pine stone lantern signal river
00964  harbour harbour harbour meadow stone harbour
00965  window thread signal thread window lantern ledger signal
00966  pine signal orchard river window window ledger
00967  river pine thread stone thread river river copper lantern window stone
00968  thread pine stone window copper ledger orchard pine
00969  lantern orchard orchard pine ledger meadow ledger window
00970  window orchard window lantern copper thread meadow meadow river river
00971  signal copper river meadow pine orchard window lantern harbour copper
00972  stone window meadow river stone copper meadow
00973  stone lantern lantern window orchard meadow meadow thread ledger stone meadow
00974  signal orchard stone pine ledger pine
00975  signal signal meadow lantern stone window stone orchard thread signal river signal
00976  orchard orchard river stone thread harbour pine lantern pine river
00977  pine river copper lantern signal thread signal signal
00978  signal ledger copper signal stone harbour
00979  stone stone copper lantern pine orchard river window ledger
00980  river stone meadow window orchard ledger stone meadow pine orchard lantern
00981  thread meadow signal lantern window signal window pine copper copper river pine
00982  harbour copper thread pine river river pine orchard thread lantern window harbour
00983  harbour window signal lantern pine stone river copper stone
00984  window ledger copper ledger signal window signal signal harbour signal thread
00985  signal thread river stone meadow signal river
00986  meadow ledger harbour window thread pine
00987  copper thread river river meadow river
00988  stone window pine window harbour harbour window harbour ledger
00989  harbour signal ledger thread pine meadow lantern harbour window signal
00990  lantern harbour window copper orchard copper
00991  ledger stone window orchard orchard thread meadow meadow copper
00992  orchard signal ledger thread orchard copper window
00993  pine lantern orchard window river signal ledger meadow
00994  thread lantern river signal lantern meadow pine copper ledger river river signal
00995  pine window ledger window thread harbour ledger ledger ledger window stone stone
00996  pine window window meadow orchard copper signal orchard stone lantern pine ledger
00997  ledger ledger lantern ledger river river copper thread pine ledger thread
00998  stone lantern river meadow lantern harbour stone ledger meadow orchard river
00999  orchard window stone thread copper pine orchard window thread harbour copper thread
01000  pine window ledger orchard stone pine signal ledger
01001  ledger ledger pine pine pine copper pine copper ledger window stone pine
01002  harbour lantern signal harbour river signal river
01003  copper lantern copper copper river thread thread meadow signal signal window harbour
01004  ledger window meadow ledger signal pine orchard orchard pine harbour meadow
01005  signal copper harbour copper harbour ledger thread lantern orchard orchard harbour
01006  pine meadow stone pine stone window orchard river signal
01007  pine orchard signal meadow ledger stone orchard signal
01008  copper stone river harbour signal signal orchard lantern ledger signal
01009  signal meadow river ledger pine pine ledger harbour river river harbour
01010  orchard window window lantern river copper river harbour orchard meadow stone orchard
01011  orchard pine stone orchard signal window signal lantern stone ledger meadow window
01012  meadow copper signal signal pine orchard lantern
01013  orchard signal window window river river pine signal
01014  stone meadow meadow lantern river window river ledger
01015  ledger signal orchard signal thread river window thread
01016  orchard signal stone pine ledger orchard
01017  window pine stone ledger ledger copper meadow orchard signal meadow
01018  pine ledger harbour copper signal stone
01019  lantern copper lantern river ledger window river copper
01020  meadow lantern window window harbour pine pine harbour
01021  thread window meadow signal lantern stone stone
01022  signal river harbour copper copper harbour
01023  harbour stone stone window harbour river ledger lantern thread window window
01024  window window thread meadow harbour pine meadow ledger pine
01025  lantern stone harbour river window ledger signal orchard
01026  lantern orchard harbour copper river pine thread lantern
01027  harbour ledger pine window ledger signal window pine thread
01028  orchard harbour lantern thread orchard signal stone lantern orchard signal harbour signal
01029  ledger river meadow thread stone ledger meadow stone pine thread window thread
01030  thread thread stone orchard meadow ledger thread orchard ledger orchard river
01031  meadow ledger window ledger stone meadow window river harbour window
01032  river lantern orchard thread window copper stone thread thread stone
01033  copper signal window thread thread copper harbour river copper
01034  signal orchard stone river thread pine pine
01035  river ledger harbour thread meadow signal copper
01036  window meadow signal lantern stone signal river harbour pine harbour copper river
01037  thread ledger river copper meadow signal signal lantern orchard
01038  river copper river window orchard meadow pine window ledger ledger meadow
01039  harbour ledger lantern thread thread orchard
01040  harbour river ledger stone river lantern thread river river
01041  stone harbour thread stone lantern ledger pine stone lantern harbour river
01042  window harbour orchard ledger orchard meadow stone
01043  stone window stone copper orchard stone
01044  thread ledger lantern lantern pine ledger ledger
01045  river orchard ledger river orchard river meadow
01046  thread signal stone orchard lantern orchard orchard thread signal harbour harbour
01047  river meadow copper meadow signal river copper
01048  meadow window signal orchard pine signal window signal copper signal meadow pine
01049  lantern thread river river harbour lantern signal river harbour
01050  orchard orchard window meadow orchard pine river
01051  thread harbour orchard signal orchard stone ledger pine ledger copper river river
01052  pine meadow window window stone ledger ledger copper harbour ledger
01053  harbour stone pine signal pine copper orchard river river meadow ledger
01054  orchard lantern meadow thread copper harbour lantern signal window
01055  meadow signal harbour pine stone stone copper copper
01056  harbour stone meadow window river copper harbour river
01057  orchard thread copper meadow stone river meadow ledger signal
01058  lantern ledger pine ledger pine signal harbour pine orchard stone
01059  ledger pine orchard river lantern orchard harbour
01060  copper copper copper copper window signal
01061  signal stone pine thread ledger meadow signal river river stone
01062  harbour harbour orchard thread harbour signal thread harbour harbour
01063  harbour window pine stone meadow signal
01064  meadow river copper copper stone window
01065  ledger signal window lantern lantern ledger pine signal stone meadow stone harbour
01066  river lantern thread river pine pine pine pine window
01067  copper harbour river stone stone pine thread signal ledger
01068  orchard window copper river ledger pine
01069  stone ledger pine river copper meadow
01070  river pine lantern meadow window lantern
01071  window copper thread thread thread orchard orchard ledger lantern window window
01072  stone orchard lantern river copper thread ledger ledger ledger stone
01073  stone stone pine orchard lantern stone copper stone
01074  signal thread ledger pine signal stone window
01075  stone harbour river thread pine stone stone pine
01076  pine river window window stone signal river river river signal ledger
01077  pine ledger thread signal window signal harbour river river river copper stone
01078  stone meadow signal ledger window thread lantern ledger orchard harbour window pine
01079  thread thread thread ledger lantern harbour meadow orchard pine window window lantern
01080  lantern stone ledger stone window lantern orchard meadow
01081  ledger stone pine lantern thread window signal signal thread harbour copper river
01082  river window orchard meadow signal window orchard river thread lantern meadow
01083  signal window signal orchard signal window ledger signal pine
01084  ledger harbour harbour lantern window thread harbour window orchard stone
01085  ledger meadow harbour ledger harbour pine window river signal window lantern meadow
01086  lantern meadow ledger signal thread stone signal pine
01087  river lantern orchard meadow lantern river lantern stone lantern orchard river meadow
01088  lantern ledger window thread thread signal stone lantern thread ledger
01089  ledger harbour lantern meadow lantern orchard orchard orchard copper
01090  thread stone orchard stone thread pine orchard
01091  harbour lantern stone pine thread meadow window
01092  river orchard lantern lantern window meadow river harbour orchard thread thread
01093  pine pine window ledger harbour copper window signal copper ledger lantern
01094  meadow pine signal copper orchard thread
01095  meadow meadow window lantern harbour orchard river lantern
01096  lantern signal orchard river lantern signal harbour lantern copper meadow river
01097  copper pine stone lantern river signal stone river harbour window stone stone
01098  stone harbour copper lantern pine orchard lantern
01099  river meadow copper window stone lantern lantern orchard river orchard
01100  thread ledger meadow stone signal ledger river harbour ledger meadow river
01101  harbour ledger ledger lantern signal orchard window river orchard
01102  window lantern thread ledger lantern thread lantern river copper
01103  window pine harbour thread copper river orchard window meadow orchard
01104  meadow stone meadow ledger harbour lantern
01105  thread signal meadow copper meadow thread
01106  signal lantern thread orchard river signal meadow pine pine stone window ledger
01107  orchard thread window copper river ledger harbour river ledger
01108  signal river signal copper orchard stone meadow stone river orchard
01109  harbour meadow lantern orchard meadow window signal stone
01110  ledger ledger meadow orchard orchard signal signal orchard copper window
01111  ledger lantern harbour meadow lantern river meadow
01112  signal pine orchard ledger harbour thread copper window window signal
01113  pine stone meadow meadow orchard meadow orchard meadow
01114  meadow window river river harbour window meadow orchard pine
01115  stone river lantern signal ledger window harbour pine
01116  lantern thread thread orchard lantern signal thread harbour ledger
01117  meadow thread river meadow stone harbour stone
01118  river meadow lantern stone copper window pine copper orchard thread stone
01119  window signal window orchard signal signal lantern copper lantern signal lantern orchard
01120  stone orchard orchard orchard signal window thread river ledger meadow thread
01121  ledger thread thread signal ledger ledger harbour signal
01122  thread meadow window ledger meadow pine river meadow ledger ledger copper
01123  pine harbour meadow window ledger meadow harbour window
01124  ledger stone copper signal stone signal pine window thread stone orchard lantern
01125  meadow lantern lantern copper signal harbour river river signal meadow
01126  pine copper lantern stone signal signal harbour river orchard
01127  copper harbour signal window orchard thread thread
01128  river copper ledger signal orchard meadow copper orchard stone copper
01129  thread river pine orchard window stone pine copper meadow window signal copper
01130  window thread ledger ledger stone meadow
01131  thread river orchard pine harbour lantern signal signal
01132  window pine orchard river pine window ledger lantern pine
01133  ledger stone orchard lantern window lantern ledger pine copper stone meadow window
01134  harbour stone signal stone stone lantern
01135  ledger meadow thread river pine copper ledger lantern meadow window stone pine
01136  lantern window orchard ledger stone ledger
01137  ledger ledger thread ledger pine signal signal signal harbour meadow
01138  signal window ledger stone lantern stone lantern signal lantern lantern
01139  stone orchard meadow thread orchard window pine signal copper
01140  orchard orchard thread river orchard ledger
01141  copper stone lantern meadow pine ledger orchard copper copper
01142  copper meadow ledger lantern window thread ledger ledger
01143  pine orchard signal window meadow stone orchard stone lantern stone
01144  orchard river thread harbour window ledger pine copper signal lantern pine copper
01145  copper orchard lantern harbour orchard lantern copper orchard
01146  meadow signal lantern orchard window meadow copper thread
01147  pine signal pine stone river pine
01148  meadow window harbour thread stone thread lantern pine lantern stone lantern
01149  stone lantern harbour copper harbour ledger river orchard stone pine lantern window
01150  ledger harbour meadow copper lantern lantern lantern ledger river
01151  harbour copper thread meadow lantern window thread
01152  copper orchard signal stone copper lantern lantern copper thread harbour pine
01153  pine window thread signal harbour thread window thread ledger pine
01154  thread window window lantern orchard stone lantern window harbour lantern ledger
01155  signal pine ledger ledger ledger harbour harbour copper
01156  stone stone stone orchard ledger river copper
01157  stone orchard lantern ledger signal orchard window
01158  copper meadow harbour stone meadow copper ledger river
01159  ledger harbour lantern window river meadow orchard river
01160  river meadow signal copper lantern pine ledger stone
01161  signal signal river window signal stone signal
01162  stone ledger harbour lantern thread copper ledger
01163  window ledger window ledger ledger meadow window thread ledger pine stone
01164  meadow orchard orchard river window lantern thread pine thread copper meadow
01165  lantern thread window harbour signal signal
01166  thread ledger pine river pine harbour copper orchard signal copper pine
01167  lantern river thread copper harbour window signal window orchard harbour
01168  orchard meadow signal lantern lantern copper signal stone window ledger harbour ledger
01169  thread pine meadow copper orchard orchard ledger pine ledger signal pine window
01170  orchard copper harbour river stone signal lantern
01171  signal thread river window orchard signal ledger signal copper thread copper
01172  harbour lantern pine orchard thread ledger harbour river lantern harbour stone
01173  stone signal ledger pine river harbour harbour ledger signal signal copper signal
01174  pine thread stone lantern thread thread
01175  stone orchard stone lantern ledger thread window stone
01176  lantern window signal meadow orchard river signal harbour signal meadow pine
01177  pine window orchard thread signal copper meadow harbour meadow meadow signal river
01178  signal river stone lantern stone signal ledger meadow meadow lantern harbour window
01179  harbour meadow signal signal harbour river ledger orchard
01180  ledger harbour stone lantern orchard harbour thread pine copper
01181  harbour window meadow ledger thread orchard signal thread window signal river
01182  lantern ledger stone harbour stone orchard ledger thread pine
01183  stone thread river thread harbour ledger thread copper
01184  stone copper thread meadow copper signal thread thread river thread ledger thread
01185  stone meadow orchard lantern river window river copper lantern
01186  river signal harbour meadow window orchard harbour stone harbour river harbour
01187  meadow signal river signal pine orchard window ledger orchard lantern
01188  orchard harbour copper signal stone harbour ledger stone harbour river orchard
01189  stone pine window meadow signal river
01190  thread ledger lantern copper ledger meadow meadow copper signal signal window
01191  thread meadow stone harbour pine meadow river
01192  signal pine orchard river pine copper copper thread river signal ledger
01193  stone orchard river meadow ledger ledger meadow copper copper orchard stone meadow
01194  ledger orchard river window river pine window meadow ledger signal
01195  pine harbour window copper copper pine pine copper signal harbour meadow
01196  stone orchard meadow lantern window copper window ledger pine window
01197  ledger lantern thread orchard copper river orchard harbour river harbour orchard meadow
01198  ledger copper meadow stone meadow harbour meadow signal orchard
01199  orchard ledger ledger copper orchard river ledger thread copper thread
01200  meadow window ledger window copper meadow stone river stone meadow lantern
01201  thread stone meadow meadow river stone copper lantern
01202  pine ledger ledger lantern window orchard stone orchard thread harbour
01203  signal orchard orchard stone orchard window river
01204  window lantern river meadow window pine lantern signal lantern
01205  ledger meadow pine signal lantern thread orchard window
01206  pine window ledger harbour signal meadow river
01207  ledger ledger pine meadow signal lantern signal copper pine thread harbour
01208  harbour thread copper river window lantern
01209  thread thread orchard copper harbour stone pine stone meadow harbour pine
01210  thread signal window copper ledger window river thread ledger meadow
01211  pine window pine thread lantern river thread orchard
01212  pine lantern signal harbour ledger stone pine ledger stone
01213  pine pine window pine lantern meadow harbour thread
01214  pine pine river stone harbour thread window harbour thread
01215  river signal river ledger window lantern copper harbour
01216  copper harbour copper orchard meadow ledger
01217  orchard thread stone stone river signal pine window copper window pine ledger
01218  meadow window harbour window stone ledger copper window
01219  stone window signal river window stone
01220  river copper signal stone stone window window signal river thread signal lantern
01221  ledger pine ledger harbour stone signal meadow
01222  lantern pine lantern signal stone window
01223  stone signal harbour copper meadow stone river window signal
01224  signal harbour pine pine meadow stone window
01225  window copper ledger river river pine river lantern orchard window river
01226  copper river window window harbour signal orchard window copper stone
01227  ledger orchard river meadow orchard copper river signal stone lantern
01228  harbour harbour lantern orchard copper ledger meadow orchard
01229  thread meadow river thread window signal orchard lantern window copper
01230  lantern stone thread ledger copper harbour
01231  harbour stone lantern signal lantern copper meadow thread river copper river thread
01232  lantern window orchard ledger signal stone
01233  signal harbour thread copper copper copper lantern lantern
01234  river copper ledger stone signal ledger thread meadow pine window
01235  ledger meadow copper pine orchard pine ledger window ledger lantern orchard
01236  ledger ledger river orchard ledger window
01237  meadow window harbour stone orchard orchard river signal window thread signal
01238  meadow harbour thread meadow meadow signal signal thread thread
01239  signal harbour signal window river copper river window
01240  orchard signal thread lantern meadow orchard lantern meadow harbour orchard signal signal
01241  meadow river signal copper signal window thread ledger
01242  lantern river thread thread lantern ledger signal river ledger river
01243  stone river stone signal window harbour harbour river
01244  pine thread thread signal harbour river orchard window thread
01245  lantern thread signal window window lantern lantern thread meadow lantern pine
01246  ledger meadow meadow ledger ledger window
01247  pine harbour pine signal orchard copper river harbour pine stone river signal
01248  river copper signal stone copper copper
01249  harbour orchard stone orchard signal thread window ledger
01250  meadow thread copper river orchard window pine
01251  river ledger ledger meadow river pine
01252  lantern pine pine harbour pine harbour window signal harbour stone
01253  lantern copper orchard river meadow thread signal signal
01254  ledger copper harbour river thread window stone
01255  window thread window lantern signal meadow
01256  meadow copper stone window orchard copper pine window orchard
01257  orchard stone signal orchard signal ledger
01258  copper thread stone stone pine lantern copper signal orchard orchard orchard
01259  meadow harbour river pine copper orchard window
01260  stone lantern orchard window lantern orchard river river window thread copper
01261  lantern river lantern signal copper lantern signal signal
01262  copper harbour window window stone lantern copper window thread copper harbour harbour
01263  window harbour ledger stone orchard stone
01264  harbour river meadow thread river window orchard ledger ledger harbour
01265  pine copper thread lantern harbour thread signal copper harbour thread meadow river
01266  pine thread ledger lantern river river stone orchard ledger window
01267  orchard window meadow window harbour ledger lantern signal ledger
01268  ledger meadow pine pine window orchard river thread copper lantern
01269  meadow harbour orchard lantern signal copper lantern
01270  stone pine window stone harbour window window meadow signal lantern
01271  river pine ledger stone lantern river meadow window river window ledger window
01272  signal window ledger orchard thread harbour copper lantern
01273  thread lantern pine orchard signal stone orchard
01274  river harbour river lantern copper orchard signal signal orchard ledger
01275  thread river lantern meadow orchard meadow meadow
01276  meadow window meadow thread thread harbour river stone
01277  orchard orchard harbour window window river
01278  lantern meadow window window orchard thread meadow copper copper meadow copper orchard
01279  lantern window stone copper stone stone
01280  harbour stone copper thread ledger orchard ledger ledger
01281  harbour window window copper orchard stone
01282  stone signal pine window lantern harbour meadow stone stone
01283  pine harbour river ledger lantern stone river window pine
01284  river copper river harbour river signal harbour meadow
01285  orchard meadow thread thread ledger window ledger thread thread thread river
01286  stone harbour lantern lantern river ledger thread orchard river
01287  signal harbour orchard copper signal stone
01288  orchard window pine river harbour lantern harbour
01289  thread window meadow thread ledger signal
01290  meadow meadow ledger thread copper orchard harbour pine stone
01291  window window stone pine signal river copper orchard orchard orchard
01292  river stone pine orchard stone copper ledger stone lantern harbour orchard harbour
01293  river harbour pine orchard meadow window
01294  river pine meadow orchard meadow lantern meadow signal signal thread
01295  stone harbour pine stone orchard pine pine
01296  pine stone stone pine orchard orchard pine
01297  harbour copper ledger window signal copper signal copper
01298  signal meadow pine thread harbour harbour river copper thread
01299  copper signal meadow orchard pine harbour
01300  pine stone thread window river ledger pine meadow
01301  orchard meadow harbour copper stone river ledger signal river signal meadow
01302  orchard stone harbour harbour ledger thread harbour meadow thread orchard copper window
01303  meadow ledger ledger harbour meadow thread ledger
01304  window copper window meadow pine lantern harbour ledger harbour ledger
01305  ledger window lantern window stone thread meadow window lantern river
01306  window window ledger river ledger thread stone copper stone
01307  stone stone orchard stone pine stone thread meadow signal meadow
01308  pine orchard river lantern meadow thread lantern orchard thread harbour ledger
01309  signal signal copper meadow window lantern lantern stone window stone copper
01310  ledger lantern pine signal lantern river orchard
01311  ledger river river window river orchard
01312  orchard harbour meadow ledger pine ledger stone window thread
01313  thread ledger ledger thread lantern signal
01314  copper ledger ledger pine stone meadow thread
01315  thread signal thread ledger pine copper
01316  signal meadow meadow ledger window river meadow river copper thread meadow pine
01317  orchard lantern harbour ledger pine thread
01318  pine signal river thread window signal orchard
01319  pine stone river river signal stone harbour pine
01320  meadow meadow signal thread meadow orchard
01321  stone orchard pine lantern thread window pine window river pine
01322  orchard ledger river thread harbour river ledger river thread meadow stone river
01323  harbour window river copper lantern lantern thread signal ledger copper window river
01324  meadow orchard lantern harbour orchard copper window lantern thread thread
01325  pine lantern lantern pine signal pine meadow orchard orchard stone thread
01326  lantern thread meadow pine signal thread
01327  stone river stone meadow ledger lantern orchard signal meadow
01328  lantern ledger lantern signal orchard meadow orchard harbour pine
01329  signal signal harbour harbour harbour lantern
01330  lantern harbour signal lantern harbour orchard ledger signal
01331  orchard orchard copper thread signal meadow harbour meadow
01332  lantern window window stone orchard stone river copper ledger orchard orchard lantern
01333  river pine signal copper window ledger harbour window copper
01334  stone thread copper harbour river thread
01335  ledger meadow pine river pine thread
01336  harbour lantern orchard signal signal ledger orchard ledger meadow
01337  lantern signal harbour stone river signal signal lantern orchard
01338  orchard thread thread lantern meadow copper
01339  stone window harbour orchard signal pine signal river river harbour
01340  thread window window signal window lantern pine orchard
01341  signal thread pine window stone river lantern river harbour pine window
01342  pine river river lantern signal stone
01343  meadow harbour signal meadow harbour thread pine pine orchard pine window ledger
01344  river thread meadow ledger lantern ledger orchard harbour stone window
01345  river signal meadow stone window harbour pine
01346  orchard harbour signal meadow pine meadow pine
01347  signal thread ledger stone harbour meadow lantern river harbour
01348  pine thread thread copper stone meadow meadow stone window copper river
01349  orchard orchard window river copper ledger ledger lantern copper thread copper meadow
01350  river harbour lantern pine signal ledger orchard
01351  ledger copper window lantern orchard ledger
01352  river stone signal lantern river pine
01353  meadow orchard meadow copper harbour ledger orchard
01354  window stone ledger thread harbour lantern
01355  river lantern meadow harbour harbour stone
01356  signal meadow harbour thread signal window pine copper copper harbour
01357  lantern orchard lantern stone thread thread river river window meadow window
01358  meadow pine meadow meadow meadow signal pine
01359  pine window copper window pine river orchard
01360  thread thread signal orchard meadow lantern window lantern stone ledger
01361  lantern stone river ledger stone thread ledger
01362  window meadow orchard river river window window copper copper pine
01363  river stone copper lantern lantern signal signal stone ledger window
01364  harbour ledger orchard ledger signal meadow ledger ledger pine lantern river
01365  orchard stone orchard copper signal meadow copper
01366  window window copper harbour harbour orchard
01367  signal ledger harbour stone pine pine signal harbour thread lantern
01368  signal river pine ledger copper pine stone
01369  thread river window copper lantern stone orchard
01370  lantern harbour pine orchard stone thread
01371  window signal copper thread ledger meadow pine stone
01372  window window ledger orchard pine stone
01373  ledger orchard window harbour thread orchard signal window
01374  river signal lantern river window copper pine lantern thread ledger harbour thread
01375  thread harbour meadow meadow meadow copper ledger copper stone pine river
01376  stone ledger pine copper pine orchard ledger stone lantern harbour harbour harbour
01377  stone harbour pine copper signal signal pine lantern harbour river
01378  harbour ledger copper river signal river orchard
01379  thread lantern pine signal orchard ledger meadow meadow meadow harbour orchard copper
01380  stone stone orchard copper window river copper thread orchard
01381  stone copper meadow orchard harbour harbour
01382  stone harbour river window meadow signal pine river ledger thread window thread
01383  pine lantern thread stone meadow river copper
01384  signal copper meadow copper orchard pine
01385  pine thread lantern harbour harbour copper orchard harbour signal
01386  lantern harbour copper window harbour thread copper pine pine copper thread
01387  river thread thread ledger ledger window signal lantern river thread
01388  river orchard stone copper stone thread window
01389  orchard copper signal signal harbour stone harbour signal meadow window orchard copper
01390  lantern ledger harbour meadow meadow signal pine copper
01391  signal pine pine lantern thread ledger window orchard orchard thread
01392  lantern orchard lantern harbour thread harbour
01393  copper harbour copper ledger copper copper window lantern thread
01394  lantern pine ledger orchard lantern lantern ledger harbour thread copper orchard thread
01395  meadow window window signal copper lantern lantern meadow signal river
01396  lantern river lantern meadow river signal river river signal window ledger
01397  lantern river stone ledger ledger orchard
01398  ledger ledger window signal ledger thread thread signal pine
01399  river lantern lantern copper signal copper pine river ledger orchard
01400  window harbour ledger ledger ledger river copper river
01401  copper harbour river stone harbour harbour signal stone stone lantern
01402  river copper river signal thread river lantern window river harbour window harbour
01403  signal copper copper copper lantern pine
01404  lantern ledger signal pine stone meadow copper river
01405  signal stone river window window thread
01406  meadow harbour signal signal pine river ledger copper pine orchard signal
01407  window harbour lantern window pine river meadow
01408  ledger meadow window orchard thread meadow thread river
01409  ledger ledger lantern orchard thread copper lantern copper signal pine meadow
01410  meadow stone lantern ledger copper meadow
01411  copper lantern orchard pine meadow river copper window meadow window orchard
01412  harbour harbour window copper harbour meadow pine meadow meadow
01413  stone window lantern thread stone meadow
01414  ledger pine thread pine lantern meadow signal ledger
01415  thread harbour copper copper window copper harbour signal thread meadow lantern signal
01416  copper harbour river lantern thread orchard signal orchard copper
01417  window signal orchard river harbour window meadow orchard
01418  lantern thread pine river signal ledger meadow pine
01419  lantern thread harbour lantern harbour thread pine signal copper ledger meadow pine
01420  ledger harbour thread ledger orchard signal
01421  stone signal orchard ledger river orchard river
01422  thread ledger window lantern harbour pine river signal harbour
01423  stone stone window orchard window river thread
01424  meadow ledger ledger window stone harbour signal river signal lantern
01425  meadow harbour pine window stone signal orchard river stone
01426  copper copper signal ledger meadow river pine orchard
01427  pine thread pine window meadow signal lantern pine meadow
01428  harbour window river harbour stone lantern pine meadow window signal
01429  thread thread signal harbour pine thread thread orchard lantern lantern pine river
01430  thread lantern lantern window river ledger orchard orchard river
01431  signal orchard orchard window thread copper harbour window harbour
01432  copper orchard lantern pine stone meadow
01433  stone window meadow copper meadow orchard copper lantern window copper
01434  window window pine harbour window pine stone orchard
01435  orchard copper copper ledger river stone pine lantern
01436  copper pine window meadow signal signal meadow ledger
01437  river lantern meadow orchard thread signal ledger ledger orchard ledger window ledger
01438  window thread thread stone ledger river signal ledger river lantern river
01439  pine harbour ledger copper orchard pine stone window meadow orchard signal
01440  river signal river thread orchard thread window window lantern meadow window
01441  copper copper lantern lantern thread orchard signal ledger river ledger
01442  thread river meadow pine harbour harbour copper pine signal meadow
01443  meadow harbour pine stone lantern window
01444  orchard orchard ledger stone harbour stone thread orchard window meadow river
01445  harbour stone thread copper lantern lantern ledger meadow meadow
01446  ledger orchard window ledger pine lantern
01447  harbour thread ledger stone stone window orchard copper harbour
01448  pine window meadow harbour window harbour meadow signal ledger harbour thread signal
01449  signal signal meadow signal pine orchard ledger stone ledger lantern
01450  window thread ledger river orchard orchard harbour lantern window pine
01451  harbour orchard harbour pine meadow thread copper window pine pine
01452  signal harbour ledger stone stone harbour stone harbour ledger ledger
01453  pine ledger meadow copper lantern river harbour orchard meadow meadow
01454  river signal river lantern stone signal copper lantern orchard
01455  thread river orchard ledger copper lantern ledger lantern thread pine river copper
01456  signal copper ledger pine river stone harbour thread
01457  river river window ledger window thread orchard signal lantern thread
01458  pine river window lantern lantern signal stone window signal
01459  window harbour lantern lantern harbour orchard harbour
01460  harbour meadow meadow stone copper ledger stone pine
01461  stone thread stone ledger orchard stone stone thread orchard pine
01462  ledger stone ledger stone copper thread ledger
01463  lantern river pine stone river orchard signal pine orchard
01464  lantern window signal ledger lantern copper window copper lantern ledger window
01465  river thread thread thread orchard stone window
01466  thread lantern window window window pine signal harbour signal orchard window
01467  river thread thread harbour ledger window harbour orchard copper signal harbour stone
01468  ledger lantern stone river ledger ledger thread orchard ledger meadow lantern
01469  copper river harbour ledger window pine
01470  harbour copper window river river orchard river copper orchard orchard stone pine
01471  ledger window ledger meadow stone orchard orchard
01472  orchard copper thread pine ledger pine signal orchard
01473  pine window pine lantern stone stone copper lantern pine meadow window window
01474  orchard meadow thread copper ledger pine meadow pine lantern stone
01475  harbour copper copper meadow signal window stone window stone
01476  signal signal signal thread pine copper signal
01477  window copper pine orchard window meadow pine signal pine
01478  stone ledger pine harbour thread ledger copper
01479  signal copper orchard window lantern thread
01480  thread thread signal copper meadow pine river harbour pine copper
01481  window copper harbour orchard lantern lantern signal ledger
01482  river lantern lantern lantern lantern lantern
01483  meadow orchard thread meadow meadow signal ledger pine stone
01484  copper lantern meadow ledger river meadow stone thread orchard pine stone window
01485  pine orchard window ledger pine pine meadow ledger thread window
01486  thread window thread pine lantern lantern pine harbour orchard orchard
01487  meadow thread window copper signal thread stone pine river harbour meadow river
01488  signal pine stone harbour ledger copper signal window river
01489  meadow signal thread orchard window thread river thread ledger signal river
01490  river meadow harbour harbour river window thread stone thread meadow meadow
01491  meadow signal meadow orchard ledger thread pine meadow meadow stone window ledger
01492  thread ledger lantern thread harbour ledger river harbour
01493  river copper river stone river thread thread
01494  stone window copper copper orchard window river orchard copper thread river signal
01495  lantern orchard orchard thread copper copper
01496  copper meadow copper signal orchard orchard pine orchard
01497  river pine thread stone thread stone harbour
01498  harbour river harbour orchard stone lantern
01499  stone window window meadow signal lantern
01500  signal ledger copper copper meadow copper
01501  pine stone orchard thread thread signal thread lantern pine
01502  window window copper meadow thread ledger river stone pine
01503  river pine window orchard harbour thread lantern harbour
01504  thread signal thread orchard orchard pine lantern lantern lantern lantern river
01505  harbour pine window lantern harbour harbour lantern copper
01506  orchard ledger signal window window thread window window harbour
01507  pine river meadow signal ledger pine thread window copper orchard harbour
01508  thread pine orchard signal ledger meadow harbour orchard stone orchard thread
01509  harbour river orchard river meadow thread
01510  meadow meadow pine orchard copper thread signal harbour meadow river window
01511  meadow stone window harbour river river river copper
01512  orchard ledger lantern meadow window copper window copper
01513  lantern thread ledger stone thread orchard orchard harbour river
01514  pine stone ledger harbour river pine river ledger lantern pine window
01515  pine thread ledger meadow copper river lantern
01516  thread thread orchard copper ledger pine pine orchard river orchard copper stone
01517  copper pine meadow thread stone river thread harbour meadow window ledger
01518  lantern lantern river ledger ledger meadow thread copper meadow lantern stone signal
01519  thread lantern stone thread copper river lantern thread lantern thread pine lantern
01520  signal pine ledger window copper signal
01521  stone orchard signal meadow window window window stone meadow harbour signal meadow
01522  stone orchard window river thread orchard orchard thread stone copper meadow
01523  ledger pine signal copper stone copper thread meadow copper
01524  meadow copper harbour stone copper orchard harbour ledger
01525  thread pine lantern river ledger orchard
01526  pine thread lantern lantern harbour pine harbour window river
01527  window thread copper signal thread window window thread ledger stone thread signal
01528  pine river pine ledger harbour river
01529  river lantern signal ledger orchard lantern
01530  copper pine thread pine harbour harbour harbour copper copper ledger river
01531  window stone orchard stone harbour orchard ledger
01532  lantern lantern stone thread thread lantern river pine harbour meadow signal copper
01533  window thread river river pine copper stone pine lantern harbour lantern
01534  orchard meadow meadow pine signal copper river
01535  stone lantern lantern meadow window meadow lantern lantern
01536  stone meadow pine orchard river river window signal
01537  orchard ledger copper ledger copper stone harbour harbour meadow meadow meadow
01538  lantern thread river signal signal orchard
01539  ledger signal stone signal signal signal pine lantern thread river window
01540  signal thread river river pine pine pine meadow copper
01541  harbour pine pine copper copper ledger window
01542  river ledger ledger river thread signal ledger harbour window harbour
01543  signal signal meadow meadow meadow signal ledger harbour
01544  window stone thread stone river river
01545  copper river orchard copper window stone
01546  thread harbour meadow stone stone orchard river lantern ledger meadow
01547  lantern lantern river copper copper window harbour
01548  harbour harbour thread harbour signal window copper
01549  lantern meadow orchard meadow orchard window river orchard pine pine
01550  stone lantern stone copper thread harbour meadow signal ledger thread signal ledger
01551  copper ledger meadow river meadow window stone signal orchard lantern
01552  river ledger signal lantern harbour meadow stone river stone stone
01553  stone pine pine orchard thread pine orchard
01554  thread ledger signal meadow pine thread
01555  window ledger ledger harbour thread lantern window harbour orchard harbour window
01556  pine signal window ledger pine orchard thread stone thread signal thread
01557  river window copper harbour pine copper
01558  window lantern stone window copper river thread
01559  harbour pine harbour stone river signal orchard
01560  copper stone thread meadow pine ledger meadow orchard
01561  ledger river window lantern ledger harbour lantern window lantern harbour meadow stone
01562  meadow stone ledger copper lantern pine signal lantern signal thread lantern pine
01563  orchard meadow window orchard stone pine thread ledger signal river ledger
01564  lantern lantern ledger window pine ledger
01565  harbour orchard pine harbour window pine thread meadow
01566  window pine thread window signal pine thread thread signal
01567  copper pine thread copper window meadow signal river ledger meadow
01568  thread copper thread window window ledger orchard lantern signal thread window thread
01569  harbour thread orchard window ledger river meadow stone river meadow signal harbour
01570  copper river pine signal thread lantern orchard signal pine lantern
01571  window copper window meadow harbour orchard lantern copper thread ledger
01572  orchard stone stone copper lantern window stone copper signal
01573  river signal window river orchard stone
01574  meadow signal harbour window copper pine river window signal river
01575  meadow stone lantern orchard meadow river pine thread
01576  orchard stone river thread meadow pine harbour orchard pine harbour stone
01577  meadow orchard lantern pine river pine harbour river copper
01578  meadow stone window lantern lantern window orchard pine signal signal ledger thread
01579  river lantern ledger stone harbour pine river lantern lantern stone harbour lantern
01580  ledger thread harbour ledger river harbour thread thread window window meadow
01581  stone lantern meadow river thread meadow lantern orchard stone meadow
01582  ledger river stone stone meadow signal meadow
01583  ledger signal ledger river pine orchard
01584  ledger meadow signal pine window signal thread meadow ledger ledger meadow
01585  stone window stone window river signal
01586  ledger river river meadow meadow river thread
01587  copper copper orchard window stone pine
01588  signal pine copper river meadow signal orchard stone orchard lantern
01589  window window stone window lantern river harbour
01590  thread window pine orchard ledger stone window river meadow orchard
01591  harbour harbour meadow pine pine pine
01592  thread window signal thread window stone pine signal signal pine river meadow
01593  harbour thread orchard signal orchard signal copper copper harbour meadow
01594  signal window ledger copper lantern thread signal
01595  river lantern thread signal ledger lantern
01596  thread copper meadow window copper copper lantern ledger ledger
01597  copper stone stone window window window meadow thread thread lantern
01598  meadow lantern copper ledger copper copper lantern ledger signal lantern
01599  window copper lantern meadow signal harbour pine thread ledger
01600  orchard window thread meadow meadow signal pine
01601  lantern thread meadow river river copper ledger
01602  signal ledger harbour lantern meadow signal lantern window copper window thread
01603  thread river stone lantern lantern copper lantern river window meadow harbour
01604  meadow orchard harbour meadow copper window copper harbour lantern pine ledger
01605  pine river pine thread copper river orchard signal signal
01606  orchard window meadow window stone signal signal thread river
01607  window pine window orchard thread orchard pine window
01608  orchard stone lantern pine meadow signal signal lantern signal harbour orchard thread
01609  harbour harbour orchard meadow stone stone ledger harbour river pine
01610  signal orchard harbour orchard copper meadow ledger lantern meadow ledger ledger ledger
01611  stone stone copper signal thread ledger lantern pine river copper signal
01612  thread harbour lantern copper ledger copper pine copper copper stone signal pine
01613  pine harbour window pine window ledger orchard pine meadow thread orchard meadow
01614  harbour meadow ledger meadow pine pine ledger
01615  copper window copper orchard window window pine ledger
01616  lantern pine thread ledger harbour orchard lantern pine signal lantern river
01617  window stone meadow river harbour meadow
01618  thread harbour harbour window orchard stone meadow
01619  copper harbour signal river signal river
01620  meadow signal stone window stone orchard signal copper meadow river stone signal
01621  orchard orchard harbour orchard lantern lantern thread harbour stone
01622  ledger copper stone meadow river window lantern window meadow pine
01623  ledger window window stone pine window orchard ledger window pine orchard lantern
01624  river river river signal thread river lantern window window ledger
01625  lantern ledger thread thread pine stone
01626  harbour window harbour ledger signal thread copper orchard
01627  signal lantern meadow ledger river copper
01628  signal harbour window thread meadow signal ledger
01629  lantern river lantern meadow lantern thread
01630  ledger harbour thread signal harbour meadow signal window window window
01631  harbour river orchard ledger meadow meadow river signal meadow ledger ledger signal
01632  meadow lantern pine signal orchard orchard
01633  harbour ledger pine copper thread river river
01634  harbour ledger thread pine lantern copper signal
01635  lantern lantern stone signal signal window ledger signal orchard ledger
01636  ledger lantern orchard window lantern stone lantern window
01637  ledger pine pine ledger ledger pine lantern signal pine
01638  signal signal river pine stone signal pine lantern copper copper thread
01639  orchard signal thread pine lantern signal copper copper ledger pine ledger
01640  harbour ledger window signal stone river thread stone copper ledger stone pine
01641  pine pine river thread harbour river copper
01642  river lantern ledger pine signal window
01643  copper window orchard ledger window thread orchard river stone window stone
01644  lantern thread orchard orchard orchard lantern
01645  orchard meadow pine window pine signal signal thread
01646  stone thread pine window window stone window river orchard
01647  ledger thread lantern orchard copper lantern lantern meadow signal meadow meadow
01648  pine harbour thread river harbour window ledger
01649  lantern signal copper lantern ledger meadow orchard meadow orchard copper harbour signal
01650  copper meadow window thread orchard stone pine copper orchard harbour
01651  harbour window river stone river lantern
01652  copper window lantern pine signal signal stone thread window
01653  pine window river window orchard window
01654  copper harbour thread lantern pine stone stone thread ledger ledger
01655  window ledger orchard window stone stone meadow copper river signal pine stone
01656  harbour harbour copper river lantern thread stone ledger stone thread river thread
01657  window river ledger lantern meadow window thread meadow stone copper pine harbour
01658  thread river meadow copper copper lantern river
01659  thread window pine river ledger meadow lantern
01660  thread pine harbour copper copper lantern window ledger
01661  copper lantern harbour meadow copper copper stone thread signal
01662  meadow copper harbour meadow copper copper harbour stone window
01663  lantern harbour signal meadow orchard thread stone harbour pine lantern signal thread
01664  orchard ledger lantern copper stone signal window orchard pine
01665  window stone pine window harbour stone orchard harbour harbour river lantern
01666  river pine meadow meadow ledger window
01667  thread copper signal signal thread orchard ledger pine pine signal river
01668  copper thread harbour harbour thread lantern copper pine copper stone lantern
01669  window thread thread stone orchard thread river window copper signal
01670  lantern thread lantern stone window harbour ledger
01671  lantern lantern stone meadow thread window thread copper lantern river meadow pine
01672  lantern orchard river window thread river river copper window window
01673  stone copper signal pine copper river copper stone copper lantern river harbour
01674  stone signal ledger orchard signal stone meadow river
01675  lantern lantern orchard copper pine harbour
01676  ledger window meadow stone lantern window
01677  lantern ledger thread meadow river signal meadow river harbour
01678  orchard thread orchard pine window copper window copper stone thread thread
01679  meadow thread signal orchard window river ledger
01680  pine river ledger copper pine pine thread thread meadow
01681  signal meadow harbour window lantern thread
01682  river window river ledger pine meadow pine ledger pine
01683  signal thread signal pine signal signal window meadow
01684  copper copper meadow signal orchard copper harbour lantern river window signal
01685  thread river orchard pine harbour orchard
01686  pine ledger lantern orchard orchard pine pine pine copper
01687  lantern signal thread harbour harbour harbour lantern window signal ledger
01688  river ledger copper window copper window lantern
01689  meadow meadow ledger pine lantern meadow window meadow
01690  stone signal meadow window orchard river river river orchard river window window
01691  harbour stone ledger window stone stone thread signal orchard
01692  copper river lantern river thread river orchard signal harbour lantern meadow
01693  signal thread meadow orchard signal stone signal ledger
01694  copper ledger ledger thread river window
01695  orchard ledger orchard meadow thread meadow
01696  window harbour window meadow harbour harbour meadow thread orchard ledger stone
01697  thread stone river river stone window harbour orchard ledger
01698  lantern stone river stone river lantern copper thread meadow thread thread
01699  pine lantern thread harbour ledger pine orchard ledger river river orchard
01700  harbour stone meadow signal signal ledger orchard orchard orchard meadow harbour
01701  signal meadow ledger thread stone ledger
01702  orchard orchard signal signal harbour lantern pine thread harbour
01703  signal window meadow harbour stone window river orchard
01704  orchard copper thread orchard lantern lantern thread meadow pine
01705  meadow river lantern lantern stone meadow stone ledger thread
01706  thread copper harbour meadow harbour meadow stone
01707  stone river lantern copper copper window
01708  thread copper orchard orchard river copper
01709  copper harbour stone thread harbour river copper thread
01710  lantern ledger meadow meadow harbour copper signal ledger thread ledger
01711  stone harbour signal thread river window thread harbour signal pine ledger signal
01712  stone meadow thread copper orchard copper pine
01713  pine signal meadow meadow copper harbour
01714  river stone pine signal copper meadow meadow ledger river river river
01715  copper meadow copper window pine lantern copper thread river pine signal
01716  river thread pine harbour meadow harbour harbour window river stone meadow thread
01717  meadow pine orchard lantern signal window pine window harbour
01718  river lantern river river river window
01719  window stone orchard thread copper river river meadow harbour
01720  thread lantern thread orchard harbour ledger lantern ledger meadow orchard
01721  pine lantern thread lantern orchard river signal ledger stone
01722  ledger river lantern meadow window ledger pine stone meadow
01723  ledger river copper lantern orchard river copper harbour
01724  river orchard window stone copper copper signal copper harbour stone
01725  river lantern orchard river meadow thread stone window thread
01726  thread signal thread orchard thread orchard meadow signal
01727  thread ledger orchard lantern signal meadow stone river pine river
01728  pine copper window pine harbour copper ledger river harbour
01729  signal ledger ledger meadow orchard orchard river river
01730  window harbour thread pine orchard ledger pine signal window lantern pine lantern
01731  orchard orchard signal harbour stone thread window
01732  window window copper window pine ledger pine orchard stone stone lantern copper
01733  stone thread river orchard meadow copper meadow river harbour pine stone ledger
01734  river river meadow lantern river lantern pine harbour ledger
01735  stone harbour orchard orchard orchard orchard
01736  copper meadow harbour orchard window stone thread orchard lantern window ledger
01737  ledger river river copper meadow stone thread river pine
01738  ledger river stone ledger copper orchard stone orchard copper stone copper
01739  signal window signal copper thread signal window
01740  harbour orchard harbour copper harbour window orchard
01741  copper pine thread orchard thread orchard stone orchard signal ledger thread harbour
01742  ledger signal pine ledger pine lantern lantern meadow stone lantern
01743  thread ledger ledger lantern stone lantern
01744  lantern thread pine river pine orchard
01745  harbour signal stone thread thread lantern ledger copper harbour lantern
01746  window lantern ledger lantern window ledger river copper
01747  meadow orchard window river window river pine
01748  orchard meadow pine copper lantern copper signal river ledger lantern copper signal
01749  stone lantern river pine signal river orchard orchard
01750  signal orchard copper ledger thread meadow thread copper
01751  signal ledger river window river river harbour stone meadow stone signal
01752  stone orchard stone signal window ledger thread lantern copper window ledger
01753  thread harbour signal thread stone thread
01754  signal river copper signal harbour orchard signal orchard window
01755  signal window meadow orchard signal thread
01756  thread meadow window orchard lantern harbour thread harbour harbour copper orchard
01757  pine lantern signal meadow orchard window harbour window pine window
01758  river river pine meadow meadow window lantern pine window
01759  harbour window thread window signal signal
01760  orchard signal copper lantern thread thread
01761  copper signal copper river river meadow window harbour
01762  orchard thread orchard meadow thread ledger harbour river orchard river meadow
01763  meadow river orchard lantern lantern harbour meadow window meadow
01764  harbour stone lantern thread harbour pine harbour river copper meadow harbour meadow
01765  pine river copper orchard harbour river ledger
01766  pine river copper stone window orchard
01767  thread pine stone thread pine pine orchard river stone lantern
01768  meadow thread copper river orchard stone orchard
01769  copper lantern meadow meadow stone harbour river river ledger meadow harbour
01770  stone river copper copper window stone signal harbour signal stone
01771  lantern pine harbour pine river harbour signal harbour signal harbour
01772  harbour lantern meadow pine signal meadow stone
01773  harbour orchard ledger meadow lantern ledger stone thread thread stone ledger stone
01774  ledger lantern window thread signal copper copper
01775  window meadow window orchard river stone meadow window orchard harbour thread thread
01776  meadow harbour stone orchard copper river
01777  ledger window meadow stone orchard pine signal thread signal meadow stone
01778  stone window river thread pine thread
01779  river lantern river river orchard window harbour signal window signal meadow
01780  harbour lantern copper copper river pine river orchard lantern orchard stone river
01781  meadow pine window window river harbour signal river
01782  lantern meadow thread ledger stone thread stone river
01783  pine copper river window ledger copper window river
01784  signal signal ledger harbour signal signal signal stone
01785  signal signal stone pine harbour lantern
01786  meadow signal harbour stone lantern meadow
01787  stone river meadow window ledger river meadow signal pine lantern
01788  stone window orchard meadow thread window
01789  copper window orchard lantern harbour river signal copper
01790  river orchard lantern ledger river stone
01791  orchard copper stone copper meadow pine stone orchard
01792  harbour meadow ledger copper ledger ledger orchard lantern stone
01793  window ledger pine stone thread orchard harbour ledger harbour river
01794  meadow window signal meadow stone orchard copper
01795  orchard stone river meadow stone copper stone river ledger window
01796  lantern ledger harbour lantern orchard copper river
01797  stone ledger harbour thread meadow harbour ledger stone pine ledger orchard river
01798  orchard harbour orchard river river window lantern
01799  orchard thread thread window copper stone harbour stone
01800  river window ledger meadow copper river ledger
01801  ledger copper harbour copper stone river stone
01802  signal stone river thread window ledger harbour lantern harbour river harbour
01803  ledger stone pine signal lantern harbour lantern ledger window
01804  orchard meadow window copper meadow harbour pine lantern orchard copper signal
01805  harbour orchard copper meadow signal orchard ledger
01806  meadow lantern stone orchard meadow copper pine
01807  orchard stone harbour stone meadow thread thread stone stone
01808  harbour copper harbour stone copper harbour orchard ledger meadow stone signal orchard
01809  signal river harbour lantern orchard ledger
01810  stone stone orchard pine river river thread signal ledger pine thread ledger
01811  harbour signal copper orchard ledger stone stone ledger ledger
01812  pine stone river meadow ledger lantern stone
01813  thread copper stone river orchard ledger window thread
01814  harbour meadow stone signal ledger thread orchard signal
01815  stone ledger copper meadow window signal signal thread window stone ledger stone
01816  signal orchard pine orchard ledger signal lantern window
01817  meadow window ledger orchard thread thread lantern ledger pine
01818  harbour thread harbour thread lantern thread
01819  lantern meadow stone stone harbour orchard stone
01820  signal river lantern meadow orchard lantern
01821  pine lantern copper meadow river pine window harbour
01822  ledger river thread orchard copper lantern thread river ledger
01823  ledger river window harbour window meadow pine window copper ledger thread meadow
01824  harbour copper orchard meadow ledger window lantern thread
01825  orchard orchard pine stone thread river river pine stone lantern window
01826  signal orchard signal meadow pine river river stone harbour window
01827  copper ledger signal river copper thread
01828  stone lantern river ledger harbour window thread ledger
01829  thread copper thread copper river thread orchard river orchard
01830  stone window orchard ledger meadow window stone
01831  signal signal ledger harbour harbour harbour harbour orchard pine lantern thread
01832  thread orchard lantern lantern harbour signal
01833  thread copper orchard lantern thread harbour stone signal
01834  stone lantern window window ledger thread signal river pine
01835  meadow orchard harbour meadow river harbour signal harbour harbour signal river meadow
01836  lantern copper harbour harbour thread copper pine pine window window stone orchard
01837  signal pine thread meadow harbour window
01838  lantern window pine ledger orchard signal meadow meadow thread orchard lantern
01839  signal copper orchard river orchard window orchard
01840  copper meadow ledger thread river orchard pine
01841  lantern copper thread window pine river copper stone
01842  stone meadow pine pine stone orchard ledger
01843  lantern copper signal river meadow lantern pine meadow orchard ledger orchard
01844  orchard orchard ledger harbour orchard window signal river window signal ledger window
01845  copper copper ledger ledger signal orchard window river stone lantern
01846  thread ledger meadow orchard thread thread signal ledger thread pine harbour
01847  signal copper pine copper meadow lantern meadow orchard orchard
01848  copper orchard signal stone meadow pine signal river thread signal window
01849  meadow lantern thread ledger meadow signal harbour
01850  stone orchard pine lantern copper pine thread window thread ledger ledger
01851  signal lantern signal lantern thread harbour orchard orchard
01852  window signal orchard orchard ledger harbour harbour orchard
01853  ledger stone harbour river orchard harbour ledger meadow signal
01854  thread meadow river meadow pine orchard
01855  meadow ledger lantern lantern thread signal harbour signal ledger thread copper
01856  window thread meadow pine lantern thread stone river pine river window meadow
01857  thread orchard window river river harbour window
01858  meadow orchard thread harbour signal signal thread meadow orchard harbour stone
01859  signal signal ledger pine signal harbour orchard river orchard
01860  thread signal thread meadow copper ledger river pine copper harbour signal
01861  pine window orchard thread window copper copper harbour harbour meadow
01862  river stone ledger stone copper meadow harbour thread river copper
01863  harbour window copper ledger thread orchard signal
01864  orchard stone stone lantern stone river copper lantern ledger signal
01865  ledger thread thread window lantern thread stone harbour
01866  lantern orchard thread lantern lantern ledger river signal
01867  river meadow pine window lantern harbour orchard pine window copper
01868  ledger signal ledger copper meadow ledger harbour harbour ledger river
01869  pine ledger signal window harbour signal lantern
01870  orchard pine orchard river river meadow signal thread signal ledger
01871  thread thread orchard ledger copper lantern
01872  harbour stone river stone copper stone
01873  copper river signal pine meadow ledger
01874  window pine thread meadow harbour orchard window river stone pine
01875  river stone harbour copper meadow stone harbour river river ledger
01876  copper stone window signal lantern lantern harbour stone ledger
01877  meadow river harbour pine copper orchard
01878  harbour copper orchard copper pine copper harbour thread thread thread
01879  ledger pine lantern window ledger copper river window meadow ledger
01880  stone copper thread window stone pine lantern river orchard pine
01881  orchard stone signal copper signal copper pine orchard copper river lantern
01882  ledger orchard thread pine signal meadow ledger
01883  harbour thread pine meadow stone meadow lantern stone window window river
01884  river thread pine river lantern lantern thread window meadow river pine stone
01885  river copper orchard lantern ledger river signal thread copper window
01886  signal copper pine pine ledger orchard river pine signal signal
01887  river signal ledger thread river harbour signal ledger window
01888  window stone thread lantern river orchard meadow meadow
01889  meadow window ledger thread orchard lantern meadow
01890  thread signal signal ledger thread river ledger signal copper harbour thread
01891  stone meadow harbour harbour harbour harbour signal
01892  lantern thread pine thread pine lantern
01893  window ledger harbour orchard river ledger window
01894  river pine pine pine lantern ledger thread pine meadow copper orchard orchard
01895  river pine orchard stone harbour pine stone
01896  ledger ledger meadow stone orchard lantern thread meadow thread window
01897  copper stone stone orchard meadow meadow
01898  thread stone meadow ledger stone harbour
01899  orchard thread copper pine lantern harbour pine window harbour
01900  copper signal thread window harbour orchard stone thread
01901  window orchard meadow signal river thread harbour lantern harbour river
01902  stone signal stone river ledger thread window window meadow stone ledger copper
01903  signal stone copper meadow stone signal harbour
01904  stone lantern ledger river signal thread thread stone river signal ledger ledger
01905  signal ledger meadow window ledger ledger harbour stone ledger
01906  meadow lantern pine window lantern stone window pine copper
01907  river ledger ledger pine lantern pine stone thread lantern
01908  meadow pine copper signal meadow pine meadow copper copper pine
01909  meadow copper thread stone lantern river window
01910  stone orchard signal meadow meadow signal lantern ledger stone lantern copper
01911  orchard ledger harbour meadow thread ledger lantern copper copper thread lantern stone
01912  harbour harbour lantern lantern stone thread river stone copper
01913  ledger stone pine river meadow signal pine stone copper
01914  copper stone ledger stone orchard lantern
01915  pine river thread orchard stone pine window
01916  stone copper harbour copper meadow thread copper copper meadow stone meadow
01917  stone signal lantern pine ledger window meadow lantern meadow pine signal river
01918  river meadow ledger lantern orchard river pine
01919  signal harbour thread river ledger copper harbour
01920  meadow signal harbour signal copper orchard orchard lantern thread orchard pine orchard
01921  thread river river signal copper window window river window
01922  copper river window signal stone window copper signal orchard copper signal window
01923  pine copper river river copper harbour orchard stone lantern stone harbour
01924  signal signal harbour signal river thread orchard orchard stone lantern harbour
01925  window signal stone window thread lantern lantern ledger harbour copper ledger meadow
01926  copper copper pine ledger stone harbour signal
01927  thread stone pine window ledger orchard copper
01928  lantern river thread stone thread signal stone lantern pine harbour stone harbour
01929  ledger ledger lantern orchard window stone ledger
01930  stone orchard stone river stone orchard river copper signal signal lantern
01931  thread copper harbour pine stone stone harbour pine copper orchard orchard window
01932  river window copper pine copper lantern thread thread copper copper copper
01933  ledger meadow stone ledger pine harbour meadow lantern lantern orchard
01934  meadow lantern harbour meadow stone pine harbour signal orchard
01935  ledger thread window signal river orchard window lantern stone harbour
01936  signal thread ledger ledger lantern pine orchard signal stone stone
01937  signal meadow stone copper ledger copper ledger orchard stone thread harbour river
01938  stone pine window lantern ledger harbour pine ledger lantern
01939  thread pine meadow stone ledger signal pine copper ledger river ledger
01940  ledger copper signal meadow stone copper pine window window thread pine thread
01941  lantern thread pine stone thread lantern orchard thread copper harbour orchard harbour
01942  thread thread harbour pine lantern signal river copper signal ledger orchard harbour
01943  stone meadow signal lantern lantern meadow copper thread harbour orchard copper river
01944  thread window window lantern signal ledger signal thread thread meadow copper harbour
01945  lantern stone pine thread pine harbour orchard meadow
01946  river thread meadow orchard ledger stone orchard
01947  pine window stone copper lantern meadow ledger signal meadow stone copper lantern
01948  thread ledger meadow orchard harbour harbour thread orchard
01949  thread orchard lantern signal meadow harbour harbour harbour
01950  stone pine thread thread harbour signal stone river pine signal thread orchard
01951  meadow orchard signal pine signal orchard lantern signal harbour
01952  river harbour stone thread copper lantern harbour lantern lantern lantern
01953  harbour orchard harbour ledger signal ledger pine pine
01954  signal ledger copper thread ledger stone signal lantern signal lantern
01955  harbour copper thread harbour ledger copper meadow
01956  lantern harbour orchard ledger river copper lantern thread orchard harbour window stone
01957  pine river orchard signal lantern signal
01958  pine harbour stone river orchard window harbour
01959  thread copper ledger meadow ledger copper river orchard thread
01960  signal pine meadow ledger copper lantern
01961  meadow orchard copper signal river copper lantern harbour harbour
01962  thread pine orchard signal lantern stone copper copper river orchard
01963  lantern lantern ledger signal river lantern orchard
01964  copper river copper harbour lantern river copper stone copper
01965  signal meadow thread orchard copper river
01966  stone signal window river signal signal orchard lantern ledger
01967  window window thread signal signal signal
01968  thread pine stone thread lantern river lantern window meadow thread thread
01969  pine river pine window thread ledger lantern thread ledger pine pine
01970  thread ledger harbour copper meadow harbour ledger window signal harbour thread window
01971  meadow stone lantern copper meadow thread thread orchard pine
01972  ledger stone harbour thread pine window window copper orchard orchard orchard
01973  signal pine river lantern orchard ledger pine meadow
01974  orchard orchard harbour stone meadow orchard pine pine
01975  window copper ledger ledger orchard lantern signal stone river window
01976  ledger copper orchard meadow signal lantern lantern river lantern river copper
01977  stone orchard pine stone harbour harbour thread signal meadow signal meadow
01978  window harbour meadow copper copper copper harbour
01979  window ledger ledger thread meadow window ledger stone stone harbour
01980  signal window signal ledger thread copper
01981  lantern lantern harbour meadow lantern signal harbour stone pine signal river
01982  stone stone harbour orchard river thread
01983  window window river thread harbour meadow lantern meadow harbour harbour
01984  window copper meadow meadow lantern river river orchard
01985  copper copper window copper river lantern orchard ledger ledger copper
01986  river copper stone river window orchard window ledger
01987  ledger thread harbour ledger orchard window
01988  ledger thread thread river orchard signal harbour harbour lantern
01989  window signal pine signal orchard stone stone window orchard lantern harbour ledger
01990  orchard window pine window meadow ledger stone river ledger copper signal
01991  meadow harbour pine river orchard meadow signal window meadow signal orchard ledger
01992  meadow river orchard pine orchard thread copper thread
01993  pine copper harbour meadow pine harbour
01994  harbour harbour ledger meadow harbour thread signal river
01995  signal stone meadow river copper pine thread window lantern harbour ledger
01996  orchard lantern window river pine lantern harbour harbour orchard lantern ledger
01997  thread signal meadow harbour lantern copper river river meadow stone orchard lantern
01998  harbour orchard river harbour harbour window ledger thread
01999  ledger signal orchard orchard orchard stone stone
02000  river ledger meadow window signal orchard lantern ledger lantern ledger pine
02001  ledger thread meadow lantern signal meadow river pine lantern meadow
02002  signal orchard stone ledger orchard lantern ledger lantern orchard thread orchard orchard
02003  copper pine orchard thread thread thread river window
02004  copper orchard stone orchard stone window stone signal stone pine
02005  orchard meadow thread window window ledger
02006  orchard signal pine ledger window meadow
02007  harbour river copper meadow ledger pine stone stone ledger ledger
02008  ledger copper ledger stone signal signal
02009  meadow pine lantern river lantern harbour lantern copper orchard
02010  meadow meadow thread orchard pine window ledger
02011  ledger thread harbour thread orchard ledger meadow thread pine
02012  ledger ledger lantern stone thread thread
02013  river signal window harbour stone ledger
02014  copper orchard ledger signal window stone meadow river thread river window
02015  harbour copper meadow river window river copper lantern meadow signal stone
02016  pine stone signal orchard signal ledger stone signal window stone thread window
02017  river river stone lantern signal river thread pine ledger
02018  copper river meadow pine signal river lantern pine meadow lantern copper
02019  meadow lantern window copper signal copper orchard signal
02020  ledger thread copper meadow lantern thread signal lantern
02021  thread window signal copper lantern window signal pine orchard ledger
02022  pine ledger orchard pine harbour thread harbour ledger ledger
02023  harbour lantern copper stone meadow river harbour thread
02024  thread signal thread pine lantern river harbour meadow orchard signal
02025  pine pine window signal signal stone copper
02026  pine thread signal lantern stone harbour harbour signal copper harbour river
02027  harbour signal lantern thread ledger harbour lantern copper
02028  lantern lantern window window stone meadow meadow river copper
02029  ledger copper window signal lantern copper signal pine window thread orchard
02030  window stone ledger meadow lantern signal harbour ledger orchard thread thread
02031  river window copper signal lantern lantern lantern thread lantern copper
02032  orchard river stone window copper meadow copper river thread
02033  lantern ledger signal lantern orchard stone
02034  signal stone ledger signal signal harbour harbour
02035  harbour signal harbour pine river river
02036  harbour stone stone lantern thread ledger ledger river ledger
02037  river harbour stone pine window window meadow thread pine harbour ledger pine
02038  meadow orchard orchard meadow window ledger signal signal thread thread
02039  orchard window meadow thread river pine signal thread ledger
02040  river copper thread stone window meadow harbour signal thread window stone stone
02041  harbour window lantern meadow lantern stone ledger thread orchard window
02042  window meadow harbour pine signal stone signal
02043  river copper stone meadow pine lantern signal
02044  stone thread ledger stone ledger river meadow ledger window orchard orchard
02045  harbour river stone copper lantern pine river pine
02046  orchard stone copper stone orchard lantern window stone ledger meadow
02047  copper ledger river pine signal signal river ledger harbour window meadow
02048  meadow orchard pine window meadow lantern stone stone thread meadow river
02049  window orchard signal river signal orchard pine river
02050  ledger pine stone river meadow orchard pine
02051  stone signal meadow ledger meadow orchard
02052  river ledger lantern lantern lantern harbour
02053  stone window stone signal ledger harbour copper pine river lantern river
02054  ledger river harbour lantern window signal meadow lantern copper thread
02055  signal river thread orchard pine copper lantern
02056  signal copper meadow copper copper window ledger harbour river meadow
02057  pine lantern thread harbour copper orchard harbour thread stone
02058  ledger orchard signal ledger pine harbour thread river ledger copper window
02059  pine harbour window signal signal copper harbour lantern
02060  river river window harbour signal meadow harbour meadow river stone
02061  river orchard pine window stone thread pine thread window thread meadow
02062  pine ledger meadow window window copper copper harbour harbour
02063  meadow harbour stone lantern harbour orchard lantern lantern
02064  copper meadow river lantern lantern river thread lantern meadow
02065  river river lantern stone river stone ledger window lantern
02066  signal harbour orchard harbour stone thread meadow stone river orchard
02067  signal thread ledger ledger orchard ledger copper
02068  thread harbour window signal window orchard river signal copper stone copper
02069  pine stone window window stone meadow meadow meadow orchard thread
02070  thread pine pine river meadow ledger meadow copper
02071  stone lantern river lantern pine meadow meadow signal
02072  orchard pine river lantern thread ledger river signal window stone river
02073  lantern window ledger stone window signal thread thread river copper copper meadow
02074  orchard stone stone signal harbour river lantern meadow signal harbour signal pine
02075  river signal signal window orchard pine
02076  stone harbour ledger stone lantern harbour harbour window river river lantern harbour
02077  harbour window harbour harbour window river stone
02078  pine stone stone river lantern thread ledger stone lantern
02079  meadow ledger harbour lantern lantern window ledger lantern
02080  window river signal pine thread orchard harbour
02081  signal ledger harbour orchard signal window signal
02082  copper signal harbour ledger river stone orchard harbour copper lantern
02083  stone river window signal harbour meadow thread harbour orchard
02084  lantern orchard thread thread orchard river
02085  thread orchard river meadow thread harbour signal signal meadow pine
02086  pine pine window river orchard pine signal pine harbour thread thread harbour
02087  meadow thread river pine thread pine copper lantern copper
02088  harbour orchard thread ledger pine harbour pine signal stone ledger signal
02089  thread thread copper harbour meadow window thread ledger ledger ledger
02090  meadow pine river window window signal
02091  orchard ledger meadow pine harbour copper stone orchard
02092  lantern signal copper river window window
02093  harbour lantern orchard meadow copper copper window
02094  stone stone stone thread harbour river pine lantern window
02095  stone lantern pine pine river meadow meadow river signal meadow harbour
02096  harbour signal stone river signal ledger ledger copper pine stone stone
02097  lantern orchard river copper window harbour thread
02098  orchard lantern meadow thread harbour stone pine lantern
02099  stone pine thread signal river harbour meadow signal
02100  ledger stone signal orchard river signal signal thread window harbour window
02101  thread orchard thread signal meadow harbour stone ledger signal signal
02102  copper window orchard signal meadow lantern
02103  river copper meadow window lantern river harbour ledger
02104  meadow window signal thread harbour harbour copper lantern orchard
02105  copper lantern thread thread thread stone lantern river orchard meadow meadow
02106  river copper river orchard meadow copper pine
02107  orchard lantern orchard window thread pine pine meadow thread
02108  thread ledger thread signal thread river ledger stone stone thread
02109  ledger river harbour harbour harbour pine stone thread signal stone harbour
02110  orchard orchard lantern stone lantern thread river meadow pine
02111  ledger lantern meadow orchard thread orchard
02112  lantern signal ledger orchard pine meadow pine
02113  signal pine orchard meadow orchard pine pine river harbour
02114  copper harbour stone pine harbour copper ledger harbour river harbour signal
02115  orchard stone lantern thread pine river
02116  orchard pine pine ledger orchard window meadow pine stone copper copper
02117  river orchard river meadow thread thread harbour lantern river
02118  signal copper thread harbour pine copper orchard meadow harbour river signal
02119  signal lantern lantern harbour copper pine copper harbour river copper
02120  stone window meadow lantern harbour stone river meadow window ledger
02121  thread copper lantern river signal river window signal stone harbour
02122  window river river orchard meadow river harbour
02123  lantern meadow harbour harbour signal orchard copper orchard
02124  lantern meadow orchard ledger window copper harbour
02125  signal meadow thread meadow harbour meadow harbour meadow ledger lantern
02126  pine copper harbour pine copper window window
02127  stone harbour meadow window harbour orchard ledger thread copper meadow stone copper
02128  harbour meadow signal copper ledger orchard
02129  harbour river orchard signal harbour signal signal
02130  signal window ledger copper lantern stone window window thread orchard thread
02131  ledger window harbour orchard signal thread stone lantern
02132  orchard orchard meadow signal meadow ledger pine harbour signal ledger
02133  ledger lantern orchard copper lantern harbour river window harbour
02134  copper pine ledger lantern ledger meadow signal pine stone signal meadow copper
02135  copper lantern lantern orchard pine copper
02136  thread harbour meadow harbour ledger meadow harbour
02137  pine orchard ledger meadow harbour thread
02138  harbour thread stone lantern window meadow thread
02139  signal thread river river river thread stone window harbour
02140  thread ledger river signal signal stone harbour orchard
02141  pine stone river river thread window lantern
02142  stone harbour orchard lantern meadow copper river lantern stone copper meadow orchard
02143  orchard harbour harbour pine lantern meadow
02144  thread meadow thread orchard meadow pine stone stone meadow
02145  stone river signal stone copper copper copper pine stone window
02146  ledger stone pine orchard harbour lantern signal
02147  orchard ledger ledger lantern meadow signal stone ledger pine thread copper harbour
02148  orchard pine lantern pine thread harbour lantern harbour
02149  signal harbour harbour pine window river signal stone
02150  meadow lantern orchard lantern thread signal stone meadow pine signal
02151  ledger harbour river lantern thread lantern stone ledger copper lantern window river
02152  ledger ledger ledger river harbour lantern signal copper
02153  window river stone copper ledger harbour signal window ledger harbour
02154  stone orchard signal thread harbour lantern meadow river ledger river pine
02155  copper signal meadow stone meadow stone copper orchard thread lantern
02156  thread copper pine river harbour copper
02157  stone pine orchard thread signal window signal lantern pine river
02158  stone harbour harbour copper harbour ledger harbour signal river
02159  harbour harbour meadow stone copper copper
02160  copper harbour pine ledger meadow window harbour signal stone window
02161  window river river pine ledger window signal river
02162  thread river lantern pine signal ledger
02163  harbour orchard window thread orchard ledger orchard ledger lantern pine river
02164  pine ledger stone window thread signal window thread signal harbour signal thread
02165  thread signal orchard meadow signal window thread ledger stone lantern harbour harbour
02166  window harbour meadow pine signal thread
02167  pine window orchard window harbour stone orchard copper river
02168  harbour window lantern river thread river signal lantern harbour
02169  lantern ledger copper stone meadow pine signal harbour copper
02170  harbour pine copper window pine orchard meadow signal window lantern ledger
02171  ledger pine thread stone copper harbour window window ledger
02172  copper meadow stone thread stone thread lantern orchard
02173  river harbour orchard thread harbour copper orchard meadow orchard signal orchard
02174  pine stone copper pine thread lantern ledger
02175  meadow copper river lantern copper signal lantern ledger meadow meadow
02176  lantern lantern stone orchard copper signal ledger
02177  orchard river thread harbour pine pine ledger signal river signal copper window
02178  stone thread lantern pine meadow meadow
02179  ledger river harbour river signal orchard harbour copper ledger copper
02180  orchard harbour orchard pine signal stone ledger
02181  stone signal river pine river ledger thread window
02182  ledger meadow ledger window window orchard ledger thread ledger
02183  copper harbour signal harbour harbour harbour copper river window window river orchard
02184  pine copper pine ledger meadow window thread harbour lantern lantern
02185  ledger lantern river meadow river lantern thread orchard river pine thread orchard
02186  pine harbour river copper signal window meadow
02187  pine lantern meadow stone orchard harbour copper signal lantern river lantern pine
02188  stone stone signal orchard signal lantern signal pine stone
02189  copper orchard meadow thread ledger signal lantern ledger copper
02190  stone thread orchard lantern harbour stone
02191  river signal thread orchard stone thread thread copper meadow window river stone
02192  ledger window lantern river meadow orchard river river
02193  harbour lantern river river harbour meadow meadow window copper
02194  orchard pine river thread orchard window meadow orchard ledger
02195  signal thread pine meadow harbour signal signal pine meadow ledger window pine
02196  stone orchard signal signal orchard signal signal orchard harbour river pine
02197  pine meadow pine ledger lantern copper thread thread stone window
02198  lantern river window harbour orchard orchard pine copper harbour window signal
02199  harbour orchard signal ledger signal window meadow thread
02200  copper ledger window signal signal harbour window
02201  lantern stone copper harbour orchard copper pine
02202  meadow window stone harbour pine copper orchard window signal pine thread
02203  meadow copper pine ledger meadow pine
02204  lantern window window harbour stone window harbour
02205  thread signal harbour harbour harbour signal signal window river stone stone
02206  copper pine window copper pine pine thread copper pine
02207  river orchard stone window orchard ledger
02208  meadow harbour meadow thread lantern copper
02209  meadow stone meadow harbour river orchard thread
02210  river harbour orchard copper stone lantern window
02211  river stone harbour river stone river
02212  harbour river river river meadow signal orchard copper signal signal signal copper
02213  ledger ledger orchard thread orchard thread stone lantern orchard harbour pine
02214  orchard orchard copper stone harbour pine pine meadow
02215  thread orchard window pine window river meadow
02216  ledger thread window copper pine lantern window lantern
02217  ledger orchard window copper river lantern ledger orchard
02218  pine pine meadow thread pine river orchard river thread pine lantern river
02219  ledger ledger orchard ledger lantern thread stone harbour thread river
02220  ledger pine lantern orchard meadow copper stone lantern pine
02221  river stone stone harbour meadow copper river stone thread
02222  window river signal ledger meadow pine river
02223  meadow meadow stone pine thread window window lantern lantern window lantern pine
02224  orchard window signal orchard meadow window ledger
02225  lantern ledger copper meadow window thread
02226  lantern window copper ledger window lantern thread
02227  harbour window signal harbour window harbour harbour orchard river river window thread
02228  pine pine signal copper pine river stone thread
02229  window pine lantern stone harbour harbour orchard orchard stone
02230  stone stone signal stone orchard lantern pine harbour meadow river pine pine
02231  stone ledger river orchard stone window lantern signal lantern window stone harbour
02232  ledger thread copper signal river window window river harbour copper window
02233  copper thread copper signal orchard stone signal lantern river meadow
02234  river copper meadow copper harbour harbour orchard
02235  stone meadow copper signal lantern thread meadow lantern
02236  river orchard thread river window thread stone
02237  ledger signal meadow meadow pine river lantern
02238  river signal copper thread river meadow river river orchard harbour
02239  copper river river thread ledger signal copper copper lantern
02240  orchard orchard pine signal lantern lantern pine ledger ledger signal ledger
02241  signal harbour meadow river pine river
02242  meadow copper lantern pine orchard lantern lantern copper window harbour lantern harbour
02243  meadow window thread thread thread window river
02244  orchard orchard window copper lantern thread pine river harbour
02245  window copper orchard stone harbour meadow meadow pine signal ledger ledger window
02246  window signal thread thread ledger signal river
02247  meadow pine lantern meadow thread signal pine orchard river signal meadow river
02248  harbour ledger lantern signal pine copper lantern window
02249  signal pine stone orchard orchard window thread harbour thread
02250  signal meadow ledger copper copper lantern ledger
02251  river river ledger river stone stone orchard pine signal copper
02252  stone stone copper copper harbour pine
02253  river meadow copper meadow signal meadow pine
02254  stone river stone copper signal thread orchard thread harbour orchard
02255  harbour window orchard stone copper river orchard lantern
02256  lantern pine copper window meadow meadow window stone ledger
02257  thread pine window signal window orchard
02258  stone window pine thread pine window copper
02259  copper stone river copper meadow meadow signal lantern stone orchard harbour
02260  pine lantern thread stone ledger ledger thread copper meadow
02261  copper river thread window copper meadow thread thread
02262  meadow pine copper stone window river copper ledger orchard
02263  ledger harbour meadow window signal signal orchard signal window
02264  meadow harbour signal stone copper lantern stone meadow
02265  ledger thread copper river ledger river
02266  orchard river river river signal lantern thread thread meadow harbour pine meadow
02267  harbour harbour meadow river pine signal
02268  signal lantern orchard harbour meadow signal meadow harbour window orchard
02269  thread orchard orchard thread meadow lantern thread meadow pine harbour signal
02270  pine river copper meadow harbour window copper river
02271  lantern ledger stone lantern signal thread
02272  orchard meadow thread signal copper meadow stone signal river
02273  harbour ledger harbour river river orchard meadow stone stone signal
02274  pine river stone stone meadow harbour stone
02275  copper lantern window pine lantern pine
02276  harbour harbour harbour window thread orchard meadow pine signal
02277  lantern meadow ledger signal river pine stone thread lantern ledger lantern
02278  lantern meadow orchard thread river signal
02279  river copper lantern copper copper harbour signal
02280  copper window copper signal meadow copper
02281  lantern thread ledger stone signal river signal lantern harbour
02282  ledger meadow meadow thread ledger copper pine pine meadow stone harbour meadow
02283  window copper signal meadow window meadow copper window signal meadow river river
02284  lantern stone signal orchard signal signal pine lantern
02285  lantern thread pine orchard ledger lantern thread meadow orchard river copper signal
02286  lantern lantern thread ledger pine stone pine thread
02287  meadow signal stone thread stone harbour thread copper meadow copper pine river
02288  river stone window ledger pine river thread
02289  orchard window meadow orchard harbour harbour
02290  meadow meadow harbour orchard lantern harbour window river harbour
02291  orchard river pine orchard thread window thread
02292  river thread lantern copper meadow orchard window
02293  harbour ledger river thread copper stone lantern meadow orchard copper
02294  orchard signal harbour window river lantern signal harbour thread pine river river
02295  window lantern river ledger harbour ledger harbour orchard orchard copper ledger river
02296  lantern ledger lantern orchard thread meadow thread window meadow orchard
02297  copper ledger river orchard river thread lantern copper lantern
02298  copper river copper window river meadow
02299  copper window lantern pine signal ledger stone orchard harbour
02300  thread ledger orchard orchard window orchard river copper lantern window copper
02301  ledger lantern orchard lantern thread stone pine harbour window window
02302  stone stone river signal meadow stone
02303  river thread window signal meadow thread stone meadow window lantern
02304  window lantern meadow window stone signal harbour pine stone ledger thread river
02305  copper pine ledger stone signal meadow orchard stone ledger stone
02306  thread stone window ledger pine pine ledger pine ledger
02307  orchard orchard copper signal meadow harbour orchard ledger pine
02308  lantern signal orchard meadow lantern signal harbour stone thread
02309  pine pine stone ledger signal meadow meadow pine thread harbour orchard lantern
02310  thread copper stone lantern copper signal
02311  thread window river harbour ledger pine meadow window ledger signal thread
02312  copper copper thread meadow stone meadow signal thread harbour meadow pine
02313  window harbour stone window copper signal window harbour meadow
02314  pine copper copper ledger signal river signal lantern thread
02315  window stone pine signal window meadow orchard stone river
02316  harbour window orchard lantern stone river thread pine
02317  window meadow ledger signal ledger ledger orchard stone
02318  thread pine thread signal signal river orchard
02319  thread window stone window meadow harbour stone lantern window ledger river
02320  window pine river harbour orchard meadow ledger pine stone ledger
02321  meadow window lantern pine ledger stone signal pine ledger orchard river
02322  window orchard lantern copper orchard signal copper harbour copper signal ledger signal
02323  lantern signal river river lantern stone harbour lantern copper lantern pine orchard
02324  harbour ledger meadow river ledger signal orchard
02325  meadow orchard stone stone ledger lantern thread pine harbour river pine
02326  signal signal signal lantern signal lantern window signal harbour orchard pine
02327  stone signal river lantern copper thread lantern orchard signal
02328  ledger signal ledger orchard lantern signal river signal signal orchard harbour meadow
02329  meadow pine copper meadow copper copper thread
02330  thread signal orchard signal signal river orchard signal meadow
02331  river orchard stone pine copper lantern river lantern
02332  harbour copper signal river harbour river ledger pine orchard meadow signal
02333  river signal thread meadow lantern copper lantern
02334  stone copper lantern copper signal copper orchard meadow pine harbour pine signal
02335  ledger ledger pine stone pine thread river copper copper
02336  window lantern thread stone river signal
02337  harbour pine ledger meadow signal harbour
02338  pine river river window river lantern ledger window pine stone stone
02339  river ledger ledger window orchard copper signal copper ledger stone river river
02340  window lantern ledger ledger river ledger ledger
02341  stone harbour harbour ledger copper thread lantern signal signal
02342  signal river pine meadow thread pine meadow window pine river copper window
02343  window meadow copper signal orchard river lantern pine
02344  harbour window harbour stone copper river meadow lantern river thread river thread
02345  thread lantern ledger signal thread ledger thread ledger harbour
02346  signal ledger meadow meadow signal orchard lantern lantern lantern orchard
02347  copper signal stone stone ledger harbour
02348  meadow ledger stone lantern lantern pine harbour ledger thread meadow meadow
02349  meadow copper orchard river harbour copper pine thread meadow stone meadow river
02350  pine copper meadow ledger signal meadow thread ledger river pine
02351  signal signal river window window meadow
02352  river signal thread copper copper pine lantern orchard signal stone ledger
02353  pine river thread meadow ledger meadow orchard orchard thread window river ledger
02354  stone stone orchard stone copper ledger orchard copper
02355  river pine thread thread stone signal
02356  stone window thread thread thread copper
02357  ledger pine lantern thread orchard lantern river river
02358  pine lantern window copper window thread ledger copper meadow copper orchard
02359  copper ledger harbour river window harbour ledger harbour thread river signal signal
02360  window harbour thread harbour stone window harbour
02361  thread harbour stone stone harbour copper orchard
02362  copper thread ledger river signal meadow river river harbour orchard window meadow
02363  thread orchard pine orchard copper ledger meadow
02364  copper river pine copper meadow signal copper thread meadow thread meadow thread
02365  ledger copper window stone thread stone copper window river river signal harbour
02366  harbour window harbour stone ledger meadow river window
02367  lantern window river thread lantern stone orchard stone copper
02368  ledger pine window copper thread pine pine lantern copper orchard
02369  harbour river copper stone signal ledger window
02370  thread window stone orchard meadow copper lantern pine meadow
02371  stone meadow ledger thread lantern orchard
02372  signal stone stone ledger pine orchard meadow harbour lantern ledger window
02373  ledger window river harbour window orchard signal
02374  copper lantern river ledger window window ledger lantern lantern signal ledger signal
02375  window stone river ledger copper pine pine stone river pine ledger
02376  orchard harbour thread lantern signal pine meadow
02377  signal orchard thread stone thread ledger meadow lantern lantern river meadow
02378  pine lantern window harbour copper window window thread
02379  orchard signal signal river window orchard pine harbour river thread copper copper
02380  river stone window window orchard lantern river copper river thread river
02381  ledger pine river meadow orchard ledger lantern copper
02382  lantern lantern copper thread meadow signal thread thread thread ledger
02383  stone orchard copper harbour lantern stone
02384  harbour ledger harbour stone pine stone signal copper ledger
02385  harbour orchard window meadow pine thread harbour lantern
02386  lantern ledger harbour harbour harbour lantern copper
02387  thread copper stone signal harbour signal
02388  ledger ledger river ledger harbour stone pine copper stone signal
02389  river signal stone pine orchard thread
02390  signal stone lantern river window meadow meadow pine window copper window
02391  window lantern harbour river copper signal window thread meadow
02392  river window thread orchard stone thread harbour pine signal thread copper lantern
02393  signal orchard meadow harbour orchard meadow lantern pine
02394  meadow harbour meadow stone thread stone river lantern river
02395  signal orchard copper signal signal meadow meadow orchard window harbour
02396  lantern river orchard ledger meadow signal window lantern
02397  thread pine orchard lantern window window signal
02398  lantern orchard window pine thread lantern thread harbour harbour
02399  ledger ledger copper harbour window lantern river window copper meadow
02400  signal meadow stone signal ledger harbour harbour ledger orchard thread ledger
02401  river meadow river pine ledger signal lantern stone stone thread
02402  ledger pine window ledger meadow window
02403  signal harbour lantern river ledger ledger ledger orchard orchard
02404  signal copper orchard window copper river lantern
02405  copper harbour thread thread stone copper river window
02406  ledger harbour orchard copper river harbour
02407  stone ledger meadow ledger river window signal lantern signal river
02408  window lantern meadow stone copper copper
02409  harbour stone window meadow harbour orchard signal signal pine river
02410  signal window meadow river harbour stone thread orchard copper river copper
02411  thread thread meadow pine ledger harbour ledger stone lantern signal orchard
02412  pine pine thread orchard orchard window ledger ledger
02413  window pine lantern pine meadow meadow lantern meadow meadow ledger
02414  ledger river river harbour meadow stone
02415  harbour harbour thread thread river orchard
02416  stone pine ledger meadow meadow harbour orchard
02417  river river thread river stone harbour
02418  pine lantern copper harbour stone lantern
02419  pine copper stone orchard lantern meadow copper window signal lantern copper
02420  stone window window pine window meadow thread lantern meadow harbour window
02421  thread copper ledger harbour pine harbour
02422  river harbour meadow pine orchard orchard
02423  harbour thread thread copper ledger orchard copper copper copper ledger lantern copper
02424  stone window ledger ledger stone stone window thread window meadow copper river
02425  stone harbour stone lantern river orchard meadow lantern window meadow
02426  thread copper signal signal ledger pine meadow orchard ledger
02427  signal meadow stone stone meadow meadow signal
02428  stone signal meadow window pine harbour window river stone meadow meadow ledger
02429  river lantern pine signal meadow river ledger harbour ledger
02430  pine ledger meadow harbour signal pine river stone pine harbour
02431  river harbour pine signal signal harbour
02432  lantern thread signal river thread river signal orchard river thread
02433  signal river pine lantern orchard meadow thread copper river
02434  pine thread lantern signal signal window harbour ledger stone orchard orchard thread
02435  pine river orchard window copper stone meadow harbour ledger
02436  harbour orchard river meadow lantern copper orchard orchard signal lantern meadow pine
02437  window orchard thread meadow window ledger orchard
02438  ledger meadow stone orchard window meadow
02439  signal harbour orchard meadow thread ledger signal signal lantern
02440  pine harbour window stone lantern copper meadow orchard stone lantern lantern
02441  stone copper window ledger signal orchard
02442  copper ledger lantern ledger pine river ledger copper pine river
02443  signal copper orchard lantern pine meadow meadow copper
02444  window window pine thread thread pine ledger
02445  stone stone ledger orchard harbour lantern ledger harbour harbour signal ledger
02446  window orchard harbour lantern orchard lantern river
02447  signal harbour river signal lantern lantern
02448  copper orchard ledger harbour river river thread stone window meadow harbour ledger
02449  pine thread copper pine lantern stone river pine river harbour copper
02450  harbour ledger river meadow copper window river ledger copper orchard pine
02451  river harbour copper lantern orchard signal harbour thread
02452  orchard signal copper river harbour thread harbour
02453  lantern copper copper signal river harbour thread orchard harbour lantern stone lantern
02454  pine ledger signal lantern ledger harbour pine
02455  lantern stone signal river harbour thread orchard
02456  copper ledger harbour thread pine harbour
02457  river copper lantern lantern meadow river harbour signal river pine river stone
02458  ledger river pine signal harbour signal orchard
02459  stone meadow meadow copper copper stone lantern copper meadow
02460  orchard copper thread signal harbour copper river lantern stone harbour
02461  orchard pine harbour thread pine ledger meadow
02462  copper copper window thread lantern meadow
02463  copper orchard orchard copper thread lantern lantern copper ledger
02464  copper signal orchard window stone window stone thread ledger
02465  harbour ledger meadow stone pine window ledger meadow stone
02466  stone meadow stone river signal copper thread harbour
02467  harbour lantern signal pine pine river orchard signal lantern
02468  lantern stone meadow thread river orchard
02469  thread orchard signal orchard thread meadow harbour harbour
02470  harbour signal meadow pine meadow signal signal lantern thread copper pine copper
02471  window window harbour pine orchard orchard meadow ledger
02472  orchard meadow thread ledger window pine orchard stone harbour
02473  ledger pine copper thread ledger ledger thread copper
02474  meadow orchard meadow ledger stone stone lantern signal signal ledger
02475  copper window lantern stone thread harbour stone harbour meadow lantern lantern orchard
02476  harbour harbour lantern thread meadow orchard
02477  signal copper meadow window lantern harbour
02478  signal harbour window stone stone meadow signal lantern lantern orchard
02479  pine river ledger window signal lantern meadow stone signal ledger
02480  ledger pine harbour orchard stone meadow meadow
02481  meadow signal window thread harbour ledger harbour meadow window harbour thread meadow
02482  river thread lantern thread harbour stone meadow signal river lantern harbour stone
02483  window harbour copper meadow ledger river window pine stone stone orchard signal
02484  pine signal orchard river river orchard meadow stone
02485  copper meadow meadow thread meadow copper pine harbour river
02486  window stone stone thread lantern river window
02487  copper pine lantern harbour harbour lantern
02488  harbour copper harbour orchard window stone orchard window meadow river
02489  ledger thread ledger thread orchard stone thread
02490  pine harbour harbour ledger signal signal pine copper harbour
02491  meadow signal window ledger lantern harbour
02492  signal meadow window thread copper window
02493  stone window window river orchard harbour harbour orchard
02494  stone window thread copper harbour lantern stone copper meadow thread thread stone
02495  stone harbour lantern river copper window stone meadow stone pine meadow copper
02496  stone signal thread meadow river orchard
02497  thread copper harbour pine signal copper river orchard
02498  river meadow harbour river pine window
02499  thread signal lantern stone signal lantern orchard
02500  pine ledger pine orchard ledger meadow pine
02501  meadow thread pine signal window copper window thread lantern thread
02502  signal ledger river copper ledger meadow pine window orchard copper
02503  copper lantern lantern copper harbour window copper copper pine orchard copper signal
02504  lantern thread thread thread harbour stone lantern signal copper harbour harbour window
02505  copper harbour stone lantern window copper signal
02506  meadow thread thread orchard stone copper window pine pine signal
02507  river thread ledger window meadow copper window
02508  lantern harbour meadow harbour stone window river ledger ledger thread lantern orchard
02509  river meadow ledger stone lantern harbour copper signal
02510  orchard meadow pine signal meadow lantern harbour
02511  lantern meadow stone harbour lantern lantern meadow
02512  copper meadow stone copper copper copper harbour river harbour orchard
02513  copper meadow orchard orchard signal thread signal orchard stone ledger window lantern
02514  stone river lantern orchard stone signal thread harbour stone harbour thread meadow
02515  ledger meadow thread orchard window lantern window thread thread window meadow
02516  harbour stone pine meadow meadow ledger signal pine
02517  orchard thread copper lantern river copper copper river stone signal thread
02518  lantern harbour river pine harbour signal
02519  signal pine thread copper window orchard lantern orchard
02520  signal harbour copper harbour signal copper thread pine
02521  pine stone ledger thread ledger window stone lantern
02522  ledger pine lantern lantern lantern orchard
02523  lantern ledger river river orchard window
02524  pine stone river meadow thread copper
02525  harbour signal meadow copper signal ledger orchard meadow ledger
02526  pine lantern orchard meadow pine copper
02527  river copper river lantern copper orchard ledger
02528  orchard ledger stone copper signal ledger harbour ledger river copper
02529  thread river pine signal orchard stone
02530  signal ledger ledger lantern thread signal ledger lantern copper
02531  window meadow lantern stone orchard signal signal stone window stone
02532  harbour thread window lantern lantern ledger orchard lantern river
02533  lantern meadow ledger river pine harbour harbour river copper lantern
02534  pine thread window harbour stone lantern copper copper signal ledger harbour thread
02535  orchard copper harbour harbour harbour meadow signal
02536  copper harbour ledger copper thread copper lantern
02537  stone orchard window river lantern river signal
02538  signal stone stone pine orchard orchard signal pine river
02539  harbour meadow copper signal meadow signal
02540  ledger ledger copper pine signal pine signal window ledger meadow meadow
02541  pine thread signal lantern ledger ledger
02542  lantern lantern pine thread orchard copper
02543  ledger signal lantern window orchard stone
02544  ledger meadow meadow meadow copper signal river lantern thread
02545  ledger stone ledger meadow thread harbour pine
02546  river thread ledger signal river ledger
02547  pine window meadow ledger ledger signal pine harbour orchard pine
02548  thread ledger lantern stone orchard meadow harbour meadow
02549  orchard meadow thread ledger orchard river stone ledger lantern lantern orchard window
02550  orchard window harbour ledger signal copper stone
02551  harbour meadow ledger lantern lantern orchard
02552  copper orchard harbour ledger copper orchard river river thread lantern orchard
02553  orchard thread lantern harbour ledger river orchard ledger stone ledger stone
02554  copper thread pine copper thread copper orchard meadow stone stone stone harbour
02555  thread river thread harbour ledger thread lantern lantern meadow orchard pine copper
02556  orchard pine thread orchard river ledger
02557  meadow orchard window river meadow copper window harbour pine signal
02558  lantern window ledger ledger signal window window ledger window signal pine
02559  copper window ledger harbour signal harbour ledger lantern
02560  stone window thread thread harbour harbour window ledger lantern ledger river
02561  thread lantern window lantern stone river harbour harbour river
02562  river orchard lantern river lantern lantern river lantern
02563  meadow copper pine meadow pine ledger thread
02564  stone orchard stone stone stone orchard copper stone meadow river
02565  window river ledger copper orchard ledger signal orchard harbour
02566  signal thread meadow window stone thread river signal harbour window harbour window
02567  river pine orchard stone orchard lantern copper orchard meadow signal signal thread
02568  orchard stone orchard orchard pine orchard signal window signal lantern
02569  pine stone pine lantern harbour ledger copper window
02570  river window river meadow window window
02571  harbour pine signal stone window orchard orchard
02572  pine pine signal window meadow lantern lantern window meadow copper
02573  orchard harbour pine meadow thread thread river signal orchard harbour
02574  lantern river thread lantern river pine harbour orchard
02575  signal harbour orchard orchard window window signal thread ledger
02576  orchard orchard ledger harbour pine meadow meadow harbour harbour orchard
02577  copper copper signal window lantern orchard copper
02578  lantern meadow pine lantern thread pine copper stone river ledger signal
02579  copper window copper window window meadow pine thread copper lantern harbour
02580  river orchard harbour window orchard window
02581  river ledger ledger signal signal meadow pine ledger lantern pine
02582  ledger copper stone river harbour thread meadow
02583  river meadow signal ledger signal thread copper
02584  copper harbour harbour stone harbour lantern window lantern
02585  river harbour lantern meadow orchard stone copper
02586  harbour pine harbour harbour pine river
02587  stone lantern harbour signal harbour pine
02588  window copper copper window copper thread stone thread
02589  meadow ledger lantern river window thread river window thread
02590  window copper river thread window pine window signal
02591  window meadow lantern meadow orchard harbour
02592  thread lantern harbour orchard orchard stone
02593  thread ledger copper meadow ledger lantern
02594  stone signal stone meadow harbour lantern orchard
02595  ledger ledger ledger copper copper lantern orchard
02596  signal meadow river thread signal thread stone meadow meadow stone
02597  orchard lantern stone stone ledger harbour orchard
02598  meadow thread copper thread copper signal harbour pine river copper ledger
02599  orchard copper orchard harbour signal stone thread lantern copper meadow signal orchard
02600  stone stone stone stone stone lantern
02601  window orchard meadow river window meadow meadow window orchard pine stone pine
02602  meadow stone signal window ledger stone copper
02603  ledger orchard ledger orchard harbour signal window meadow harbour signal stone pine
02604  meadow signal thread signal ledger river orchard river copper copper window ledger
02605  stone orchard pine window stone lantern
02606  harbour meadow window orchard orchard harbour copper signal
02607  signal harbour thread thread orchard meadow
02608  meadow lantern thread signal orchard river stone lantern pine
02609  meadow ledger window meadow pine signal stone meadow signal
02610  orchard river signal harbour harbour thread orchard pine
02611  stone stone window stone copper lantern
02612  meadow signal lantern meadow window window orchard signal
02613  orchard river pine lantern signal copper copper river ledger meadow river
02614  river pine pine ledger harbour river window
02615  orchard window lantern stone signal copper lantern
02616  lantern lantern signal pine harbour signal orchard ledger signal window copper
02617  orchard stone meadow copper river harbour
02618  signal orchard ledger pine copper stone meadow meadow pine thread
02619  window window harbour thread window river orchard signal
02620  window signal lantern thread harbour stone orchard
02621  stone copper pine river harbour thread pine signal
02622  lantern window signal river meadow thread
02623  orchard ledger river stone orchard copper orchard stone meadow copper harbour lantern
02624  pine orchard thread pine pine thread
02625  river copper orchard signal thread signal orchard harbour signal copper meadow pine
02626  window copper river copper orchard meadow ledger lantern
02627  harbour river lantern thread thread copper window river orchard thread copper
02628  copper lantern orchard lantern ledger river pine meadow river
02629  orchard harbour river pine thread copper copper copper
02630  river thread river harbour window stone river pine window river thread orchard
02631  stone harbour window meadow signal pine signal stone signal lantern thread stone
02632  harbour lantern window river meadow signal thread ledger river pine copper
02633  harbour pine window thread stone orchard signal copper signal pine ledger
02634  copper window ledger copper pine thread pine
02635  meadow harbour pine harbour window stone signal meadow thread
02636  meadow signal orchard harbour copper meadow lantern meadow stone pine
02637  pine meadow stone stone pine meadow signal meadow ledger meadow
02638  thread lantern lantern river stone river lantern river harbour orchard copper signal
02639  pine river pine pine ledger copper window
02640  lantern copper signal signal ledger orchard ledger stone ledger
02641  orchard stone ledger stone lantern harbour window meadow
02642  orchard signal signal lantern pine copper
02643  stone pine signal lantern stone lantern copper
02644  meadow ledger ledger river ledger ledger stone orchard river
02645  ledger orchard orchard harbour copper lantern window stone river thread meadow ledger
02646  harbour signal ledger stone stone river river signal
02647  copper orchard lantern river thread ledger stone pine
02648  thread copper lantern copper meadow window harbour
02649  orchard window lantern pine thread copper window stone
02650  signal lantern ledger pine copper window copper
02651  stone ledger copper river stone stone meadow thread orchard stone
02652  pine meadow thread stone copper orchard ledger signal stone
02653  harbour meadow stone stone copper ledger harbour signal lantern harbour meadow
02654  meadow orchard pine pine stone lantern river copper orchard
02655  signal harbour harbour ledger thread copper stone orchard stone stone window
02656  copper stone lantern river lantern harbour stone
02657  river orchard lantern orchard river copper thread meadow window pine ledger
02658  harbour lantern meadow river river river lantern orchard river
02659  lantern copper thread copper orchard lantern lantern ledger copper
02660  signal stone signal copper harbour stone stone window
02661  window thread orchard signal pine meadow pine lantern
02662  river thread pine signal copper orchard
02663  river lantern copper stone pine pine ledger ledger stone signal orchard
02664  stone meadow meadow meadow stone window river lantern
02665  meadow orchard copper window meadow signal harbour thread
02666  pine copper pine window pine pine harbour window harbour stone
02667  signal lantern harbour meadow thread river lantern meadow window ledger
02668  orchard orchard river ledger river thread
02669  window thread copper orchard harbour stone harbour
02670  thread pine signal copper ledger signal signal harbour copper
02671  orchard signal pine ledger harbour harbour copper window copper lantern stone window
02672  window meadow thread lantern meadow stone stone meadow orchard
02673  copper meadow river harbour stone lantern ledger harbour orchard ledger lantern ledger
02674  river thread signal pine stone pine meadow copper signal orchard stone
02675  stone meadow pine window orchard ledger window
02676  ledger thread thread river orchard stone
02677  orchard ledger river copper signal stone lantern pine orchard
02678  thread ledger stone river stone copper pine orchard orchard lantern copper harbour
02679  lantern copper stone stone copper lantern copper pine
02680  thread harbour ledger pine signal copper copper river window stone window
02681  river lantern window copper copper meadow orchard orchard harbour pine meadow
02682  window ledger harbour ledger thread stone pine stone
02683  thread lantern river window river orchard
02684  signal meadow meadow window meadow ledger lantern pine river
02685  lantern harbour meadow orchard pine copper stone stone
02686  ledger orchard lantern meadow lantern meadow lantern orchard thread stone
02687  stone copper lantern pine pine lantern river lantern thread
02688  ledger ledger stone harbour river river orchard stone thread river signal
02689  harbour harbour stone river river lantern
02690  stone stone ledger orchard signal thread river pine window
02691  harbour meadow orchard signal signal copper window lantern meadow
02692  river ledger orchard harbour river orchard meadow meadow pine
02693  copper ledger pine pine pine window harbour
02694  window stone pine lantern signal ledger
02695  meadow window meadow lantern signal orchard river signal stone copper lantern thread
02696  stone lantern window pine thread orchard thread thread
02697  signal stone harbour meadow thread thread copper river stone
02698  meadow ledger harbour ledger orchard signal harbour meadow
02699  river stone meadow river river orchard window harbour pine river stone meadow
02700  signal thread thread window ledger lantern signal thread
02701  stone copper stone window copper window lantern
02702  lantern river orchard ledger harbour harbour
02703  river ledger pine ledger lantern stone ledger pine
02704  pine copper pine stone meadow meadow river harbour thread stone
02705  meadow meadow river pine pine signal signal signal meadow lantern
02706  window signal river pine meadow copper
02707  ledger copper river meadow river harbour harbour
02708  pine ledger harbour thread lantern meadow harbour
02709  harbour harbour lantern stone copper pine pine thread ledger orchard ledger
02710  river copper signal copper harbour lantern pine meadow harbour
02711  meadow thread orchard signal stone copper thread orchard thread window
02712  lantern harbour copper stone pine river lantern ledger
02713  window window ledger river river pine thread ledger copper meadow
02714  pine meadow signal orchard window signal window
02715  orchard meadow lantern stone pine window window harbour lantern river
02716  window window pine meadow copper pine stone
02717  stone pine copper orchard orchard harbour meadow ledger signal ledger
02718  stone window lantern thread window river pine orchard lantern copper copper
02719  ledger lantern window ledger copper signal ledger thread
02720  meadow river harbour window meadow lantern meadow thread river signal
02721  lantern river ledger copper orchard signal lantern lantern lantern stone
02722  copper river meadow signal meadow river
02723  thread meadow pine signal orchard stone orchard window ledger copper
02724  stone harbour lantern pine thread river meadow pine
02725  river lantern window river orchard signal
02726  stone copper stone stone window river thread ledger meadow
02727  harbour harbour signal harbour orchard lantern stone harbour meadow lantern
02728  harbour lantern river window signal copper lantern
02729  river ledger window harbour pine ledger thread orchard river
02730  window stone meadow meadow thread copper window orchard
02731  river thread orchard copper thread harbour signal meadow orchard stone signal copper
02732  signal signal thread thread orchard lantern
02733  signal lantern copper stone copper signal signal stone river meadow
02734  harbour copper harbour thread pine thread lantern harbour
02735  copper river signal signal ledger ledger meadow window signal
02736  orchard harbour signal pine lantern pine pine thread signal signal river
02737  thread lantern ledger signal river stone harbour ledger river
02738  signal signal pine copper signal window orchard stone ledger
02739  orchard meadow harbour window signal copper stone stone meadow
02740  ledger copper signal river ledger lantern meadow thread thread meadow window lantern
02741  ledger ledger window pine thread meadow meadow thread copper meadow orchard
02742  signal orchard stone orchard harbour meadow copper ledger copper copper river
02743  pine window thread meadow river harbour thread ledger stone meadow
02744  signal window stone copper window pine orchard orchard
02745  stone pine river pine copper ledger copper orchard copper ledger
02746  pine copper signal harbour stone signal meadow lantern
02747  orchard river ledger ledger pine stone
02748  orchard window river signal ledger harbour stone orchard pine ledger signal stone
02749  copper window copper river river ledger river ledger river
02750  copper orchard copper ledger pine river
02751  lantern ledger signal copper ledger window thread ledger stone lantern harbour
02752  pine window ledger pine thread thread river river thread
02753  meadow orchard stone lantern ledger river
02754  ledger meadow stone window ledger thread signal stone window river
02755  thread thread river window lantern river harbour signal signal
02756  ledger window thread meadow orchard orchard copper stone lantern
02757  thread river ledger meadow copper stone ledger harbour thread stone
02758  copper copper ledger meadow harbour ledger lantern
02759  thread meadow window harbour lantern meadow
02760  thread stone thread harbour meadow harbour
02761  lantern harbour stone stone orchard orchard thread river river stone
02762  ledger thread copper thread window window orchard stone
02763  orchard window river copper window copper signal stone thread
02764  signal window river river meadow copper signal thread ledger lantern
02765  lantern ledger ledger thread copper meadow river stone stone stone meadow
02766  thread lantern river lantern copper pine pine
02767  harbour river copper signal stone pine copper orchard river harbour stone
02768  meadow orchard signal meadow orchard thread stone pine signal
02769  ledger signal ledger ledger ledger copper pine orchard copper lantern pine
02770  river harbour ledger stone lantern copper river pine copper
02771  river orchard stone signal orchard copper copper stone orchard
02772  ledger ledger stone stone river river harbour orchard window window
02773  ledger ledger orchard ledger window harbour pine harbour river
02774  copper harbour window thread river orchard
02775  harbour stone copper signal orchard harbour
02776  thread window window stone orchard signal lantern river orchard ledger stone
02777  ledger pine pine window orchard pine lantern thread
02778  river orchard meadow thread ledger stone copper window copper harbour harbour
02779  river lantern meadow harbour harbour river harbour
02780  copper lantern river stone orchard thread orchard copper stone signal
02781  signal signal lantern ledger river window window
02782  thread thread river harbour pine ledger copper orchard pine copper lantern
02783  lantern orchard stone ledger lantern copper signal orchard stone river signal thread
02784  ledger thread copper pine river harbour copper signal signal window river window
02785  signal meadow window orchard signal harbour meadow meadow pine copper
02786  thread signal river stone window copper copper orchard signal orchard
02787  lantern lantern pine ledger signal signal
02788  signal thread lantern signal harbour lantern orchard signal harbour
02789  harbour harbour window copper signal harbour pine ledger window stone
02790  lantern meadow signal river signal pine thread pine river
02791  thread lantern orchard harbour lantern ledger copper
02792  thread lantern meadow ledger thread lantern copper meadow meadow
02793  pine stone orchard river window copper copper
02794  pine meadow meadow stone river river orchard
02795  river meadow signal ledger orchard signal thread pine
02796  window stone window stone pine copper thread lantern meadow lantern
02797  harbour thread stone copper stone ledger signal copper stone meadow harbour
02798  orchard harbour orchard signal thread signal
02799  orchard meadow river harbour meadow harbour copper pine copper harbour ledger
02800  lantern lantern pine thread harbour meadow copper
02801  signal window meadow harbour signal ledger
02802  harbour pine signal ledger harbour ledger river pine copper
02803  signal window signal orchard orchard meadow thread
02804  harbour signal ledger meadow lantern signal meadow river signal
02805  window orchard meadow copper signal ledger river ledger lantern stone signal
02806  meadow meadow window window river window signal orchard thread stone river
02807  window window ledger thread harbour copper copper thread harbour ledger
02808  ledger signal stone lantern lantern signal copper harbour meadow river signal
02809  ledger window pine pine orchard signal ledger
02810  window harbour copper stone ledger lantern stone pine ledger window
02811  harbour pine harbour harbour harbour pine copper thread
02812  window harbour thread orchard thread river stone thread ledger harbour
02813  lantern pine orchard thread pine ledger copper harbour window copper copper
02814  pine window signal ledger orchard lantern
02815  thread copper harbour ledger lantern ledger copper thread thread stone copper
02816  stone lantern stone lantern lantern pine
02817  orchard orchard meadow window orchard thread pine river orchard stone
02818  orchard harbour thread stone pine ledger ledger ledger signal river pine copper
02819  window ledger orchard ledger meadow pine lantern lantern
02820  thread ledger stone ledger copper stone river copper pine thread
02821  lantern copper river river thread orchard pine
02822  ledger copper harbour pine meadow window lantern copper harbour
02823  meadow ledger copper meadow signal signal harbour
02824  thread meadow lantern ledger copper thread ledger river
02825  orchard pine meadow river lantern thread stone window
02826  meadow copper stone harbour thread copper
02827  thread orchard thread stone stone thread thread
02828  window orchard orchard orchard pine stone pine stone
02829  ledger stone meadow meadow thread orchard signal
02830  river signal meadow river harbour river orchard lantern pine orchard
02831  window window harbour pine harbour river pine ledger
02832  thread river ledger thread meadow pine meadow meadow stone river
02833  signal ledger river ledger thread window window
02834  stone meadow pine river stone stone pine
02835  river copper orchard harbour signal lantern river thread river window
02836  meadow river copper pine window orchard
02837  copper meadow harbour pine signal orchard pine stone lantern
02838  river copper thread signal river river
02839  copper thread river river ledger signal lantern thread orchard
02840  river pine meadow signal pine orchard lantern orchard
02841  copper ledger pine copper meadow signal window pine copper thread
02842  stone orchard copper harbour meadow harbour ledger stone river signal window pine
02843  pine orchard thread signal signal stone meadow window
02844  meadow harbour ledger pine meadow pine meadow harbour stone
02845  window copper ledger stone orchard meadow lantern thread copper lantern
02846  window stone pine ledger harbour signal river
02847  orchard thread copper ledger river river copper
02848  signal pine copper window harbour meadow
02849  meadow thread ledger window stone pine pine harbour signal pine ledger stone
02850  thread copper meadow harbour window window
02851  river meadow ledger harbour copper thread
02852  copper lantern meadow meadow window harbour
02853  orchard river lantern orchard river orchard
02854  ledger ledger river harbour lantern window harbour signal window pine orchard lantern
02855  meadow stone orchard thread river window harbour orchard stone meadow copper copper
02856  thread lantern river lantern orchard lantern ledger pine river copper window
02857  lantern window orchard copper stone thread ledger ledger harbour harbour thread window
02858  lantern orchard thread signal window meadow pine meadow
02859  signal copper harbour stone thread lantern signal lantern lantern
02860  thread stone meadow signal orchard copper window ledger signal river signal
02861  window lantern signal harbour harbour signal
02862  harbour lantern harbour signal lantern pine river meadow meadow lantern
02863  window ledger thread signal stone pine
02864  river orchard stone window window harbour thread orchard window
02865  orchard orchard stone orchard harbour pine orchard
02866  lantern lantern window harbour harbour ledger pine thread stone river
02867  orchard pine harbour harbour meadow copper lantern thread signal lantern window
02868  orchard meadow signal river ledger pine signal meadow
02869  orchard copper harbour river signal river signal lantern
02870  copper river ledger thread stone signal lantern window copper lantern
02871  pine pine thread lantern stone signal ledger window pine river pine
02872  ledger thread orchard river meadow copper stone copper thread ledger meadow river
02873  thread signal thread window thread signal signal orchard lantern thread harbour
02874  ledger river lantern window orchard window thread harbour window ledger river window
02875  lantern signal river window meadow meadow harbour stone pine meadow pine window
02876  copper window ledger stone window copper meadow thread window
02877  ledger thread meadow thread harbour window window meadow signal river orchard harbour
02878  meadow ledger copper river lantern meadow stone thread lantern
02879  harbour window river meadow lantern meadow ledger
02880  signal ledger meadow river lantern orchard stone thread window lantern
02881  meadow copper ledger copper copper orchard window
02882  lantern lantern thread ledger lantern stone river
02883  harbour signal pine lantern meadow ledger stone window ledger pine meadow
02884  river lantern copper thread signal meadow thread
02885  copper stone signal meadow stone stone harbour signal
02886  meadow copper ledger river meadow harbour lantern window copper pine
02887  signal signal river meadow signal meadow window window river stone window
02888  orchard orchard stone stone orchard orchard copper orchard meadow
02889  orchard window meadow window stone copper
02890  meadow stone meadow harbour river signal copper thread ledger signal
02891  river lantern orchard pine orchard copper signal harbour ledger lantern
02892  pine orchard copper copper window ledger copper lantern window river copper ledger
02893  thread ledger stone meadow ledger stone signal thread
02894  harbour river orchard ledger copper ledger harbour
02895  pine pine ledger meadow river ledger ledger copper meadow
02896  thread lantern copper pine meadow signal copper
02897  meadow stone harbour lantern pine window ledger signal copper copper meadow pine
02898  ledger window thread orchard meadow lantern copper signal harbour
02899  meadow signal meadow stone stone window pine
02900  pine window ledger copper ledger thread river river window signal window
02901  thread signal harbour ledger pine thread copper thread pine river river copper
02902  river pine ledger pine thread thread meadow ledger orchard
02903  stone window harbour meadow pine copper stone stone meadow meadow river
02904  ledger thread ledger signal harbour stone thread window copper
02905  thread ledger signal ledger pine copper signal
02906  ledger river ledger signal pine window
02907  ledger orchard ledger ledger river thread stone ledger
02908  orchard copper ledger stone lantern window stone
02909  orchard meadow ledger ledger signal thread river
02910  river meadow copper meadow thread ledger river lantern river pine meadow
02911  orchard river harbour stone window meadow river copper harbour meadow river pine
02912  signal copper river harbour river stone signal thread
02913  signal window copper thread harbour lantern thread pine
02914  river stone lantern harbour pine river
02915  window meadow window ledger harbour thread thread signal pine
02916  meadow harbour meadow harbour window window river
02917  meadow lantern signal lantern thread orchard ledger harbour copper thread ledger pine
02918  window lantern lantern window window orchard river
02919  thread meadow thread thread signal copper ledger meadow signal
02920  lantern river lantern orchard thread ledger
02921  orchard pine stone window signal thread ledger ledger orchard
02922  pine copper ledger harbour signal orchard copper ledger pine copper copper harbour
02923  stone harbour pine stone orchard window copper thread orchard
02924  river ledger copper lantern ledger stone river signal copper window
02925  river ledger river signal thread harbour
02926  ledger signal orchard pine window pine lantern
02927  meadow signal ledger stone window harbour thread thread lantern lantern copper meadow
02928  orchard ledger orchard window ledger meadow
02929  river orchard river lantern ledger pine harbour meadow ledger ledger window copper
02930  stone window window thread signal copper
02931  lantern river orchard meadow lantern pine meadow river thread ledger signal
02932  stone pine stone river thread lantern
02933  river copper orchard ledger signal signal meadow harbour copper
02934  ledger pine river lantern harbour thread copper
02935  ledger stone copper harbour harbour harbour harbour pine
02936  stone copper river meadow thread river copper
02937  harbour copper signal window river copper meadow river
02938  harbour copper window pine ledger signal stone ledger thread meadow
02939  meadow signal orchard river window river signal stone orchard stone
02940  ledger thread lantern signal harbour ledger orchard
02941  lantern river stone signal orchard thread stone window
02942  orchard copper orchard harbour orchard pine
02943  window river meadow copper meadow copper copper meadow window
02944  river pine window river copper lantern signal stone orchard
02945  lantern pine river thread copper copper pine harbour river window
02946  lantern river copper window window thread pine
02947  window lantern stone meadow lantern copper ledger signal harbour window pine
02948  harbour ledger stone river river stone river pine river orchard ledger
02949  pine ledger meadow lantern meadow thread meadow copper
02950  window copper stone pine thread harbour copper signal copper
02951  thread copper meadow harbour river harbour stone harbour thread harbour
02952  ledger river stone ledger ledger lantern river
02953  window stone thread harbour lantern river
02954  river river orchard ledger copper orchard harbour orchard window thread stone
02955  thread orchard meadow pine meadow copper stone meadow stone stone window
02956  harbour orchard river river lantern pine
02957  meadow orchard river window meadow meadow window pine
02958  pine signal thread orchard copper window meadow signal river
02959  lantern lantern signal stone pine river meadow harbour harbour ledger pine orchard
02960  harbour thread signal thread lantern stone ledger lantern
02961  thread signal copper lantern stone thread orchard pine thread ledger thread
02962  copper river signal stone meadow stone lantern meadow signal harbour copper
02963  lantern ledger river window pine ledger lantern
02964  stone lantern meadow lantern orchard river orchard signal
02965  ledger orchard thread copper thread window thread ledger pine orchard stone signal
02966  river river harbour ledger window lantern harbour copper lantern pine river
02967  harbour river harbour copper river window thread
02968  lantern river stone stone orchard copper signal river
02969  window river orchard signal window window stone window lantern
02970  river copper meadow river meadow signal signal ledger
02971  ledger meadow ledger thread orchard window signal harbour
02972  meadow signal river copper signal ledger thread ledger signal thread stone
02973  thread ledger river copper orchard pine lantern thread pine pine pine stone
02974  window orchard river lantern lantern copper lantern orchard signal
02975  window window river thread meadow harbour signal orchard signal window
02976  river thread harbour meadow thread signal signal stone
02977  meadow pine lantern orchard river window orchard ledger stone thread stone
02978  harbour lantern copper stone pine stone thread harbour
02979  stone copper ledger river signal orchard copper river river ledger meadow
02980  window orchard meadow window signal signal
02981  copper copper harbour river meadow meadow copper harbour copper
02982  ledger harbour harbour harbour thread harbour ledger meadow thread river
02983  harbour orchard ledger orchard stone orchard signal lantern pine thread window
02984  pine meadow stone copper copper pine ledger stone copper river lantern pine
02985  harbour harbour orchard window harbour window stone copper harbour copper window
02986  pine thread window harbour harbour window orchard harbour thread thread
02987  copper river ledger orchard orchard lantern signal copper
02988  thread river meadow window thread window pine lantern
02989  meadow stone harbour harbour river meadow ledger river stone copper pine
02990  lantern copper pine pine river copper copper ledger window window
02991  pine thread copper harbour window lantern
02992  thread meadow river pine ledger signal pine pine lantern thread harbour
02993  orchard window pine orchard copper pine river
02994  thread thread meadow window thread ledger ledger orchard meadow river thread
02995  signal river ledger stone orchard meadow window
02996  lantern stone orchard copper signal river
02997  river river meadow meadow window ledger river stone copper orchard river
02998  harbour pine thread pine river pine signal pine orchard lantern
02999  ledger meadow signal harbour meadow copper river meadow meadow copper meadow window
03000  window river orchard harbour thread window lantern lantern pine river orchard pine
