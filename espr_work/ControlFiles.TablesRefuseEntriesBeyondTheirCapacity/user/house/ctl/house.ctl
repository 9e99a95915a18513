control for   # overall descr 
* Building
  # bld descr
  28  # No. of functions
* Control Function    #  1
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 1
* Control Function    #  2
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 2
* Control Function    #  3
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 3
* Control Function    #  4
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 4
* Control Function    #  5
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 5
* Control Function    #  6
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 6
* Control Function    #  7
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 7
* Control Function    #  8
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 8
* Control Function    #  9
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 9
* Control Function    #  10
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 10
* Control Function    #  11
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 11
* Control Function    #  12
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 12
* Control Function    #  13
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 13
* Control Function    #  14
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 14
* Control Function    #  15
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 15
* Control Function    #  16
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 16
* Control Function    #  17
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 17
* Control Function    #  18
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 18
* Control Function    #  19
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 19
* Control Function    #  20
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 20
* Control Function    #  21
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 21
* Control Function    #  22
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 22
* Control Function    #  23
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 23
* Control Function    #  24
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 24
* Control Function    #  25
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 25
* Control Function    #  26
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 26
* Control Function    #  27
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 27
* Control Function    #  28
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 28
# Function:Zone links
0 0 0 0 0 0 
* Plant
Plant space heating house model  # plant descr
  28  # No. of loops
* Control loops    #  1
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  2
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  3
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  4
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  5
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  6
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  7
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  8
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  9
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  10
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  11
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  12
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  13
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  14
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  15
# senses var in compt.  3: @ node no.  1
   -1    3    1    0    0  # sensor data
# actuates plant component   3: @ node no.  1
   -1    3    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 50.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  16
# sen var diff bet compt.  1: @ node  1 and compt  4: @ node  1
   -1    1    1    4    1  # sensor data
# actuates plant component   2: @ node no.  1
   -1    2    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   24     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 1.000000 5.550000 0.000000 0.100000 0.000000 0.000000 
* Control loops    #  17
# senses var in compt.  2: @ node no.  1
   -1    2    1    0    0  # sensor data
# actuates plant component   2: @ node no.  2
   -1    2    2    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  18
# senses var in compt.  1: @ node no.  1
   -1    1    1    0    0  # sensor data
# actuates plant component   1: @ node no.  1
   -1    1    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12    10 0.000  # ctl type, law (Cogen. controller.), start @  # No. of data items
18  # No. of data items
  2700.000000 2.000000 2.000000 1.000000 -1.000000 -1.000000 1.000000 365.000000 2.000000 62.000000 72.000000 0.800000 0.800000 0.000040 0.000000 2.000000 0.250000 0.000000 
* Control loops    #  19
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   5: @ node no.  1
   -1    5    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
* Control loops    #  20
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   4: @ node no.  1
   -1    4    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
* Control loops    #  21
# senses var in compt.  2: @ node no.  1
   -1    2    1    0    0  # sensor data
# actuates plant component   2: @ node no.  2
   -1    2    2    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  22
# senses var in compt.  1: @ node no.  1
   -1    1    1    0    0  # sensor data
# actuates plant component   1: @ node no.  1
   -1    1    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12    10 0.000  # ctl type, law (Cogen. controller.), start @  # No. of data items
18  # No. of data items
  2700.000000 2.000000 2.000000 1.000000 -1.000000 -1.000000 1.000000 365.000000 2.000000 62.000000 72.000000 0.800000 0.800000 0.000040 0.000000 2.000000 0.250000 0.000000 
* Control loops    #  23
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   5: @ node no.  1
   -1    5    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
* Control loops    #  24
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   4: @ node no.  1
   -1    4    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
* Control loops    #  25
# senses var in compt.  2: @ node no.  1
   -1    2    1    0    0  # sensor data
# actuates plant component   2: @ node no.  2
   -1    2    2    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  26
# senses var in compt.  1: @ node no.  1
   -1    1    1    0    0  # sensor data
# actuates plant component   1: @ node no.  1
   -1    1    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12    10 0.000  # ctl type, law (Cogen. controller.), start @  # No. of data items
18  # No. of data items
  2700.000000 2.000000 2.000000 1.000000 -1.000000 -1.000000 1.000000 365.000000 2.000000 62.000000 72.000000 0.800000 0.800000 0.000040 0.000000 2.000000 0.250000 0.000000 
* Control loops    #  27
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   5: @ node no.  1
   -1    5    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.600000 0.000000 0.000000 0.000000 
* Control loops    #  28
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   4: @ node no.  1
   -1    4    1    0  # actuator data
    3 # No. day types
    1     0   # valid Thu  1 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
    0     0   # valid Wed  0 Jan - Wed  0 Jan
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.000000 0.000000 0.000000 0.000000 
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.000000 21.000000 0.003000 0.000000 0.000000 0.000000 
